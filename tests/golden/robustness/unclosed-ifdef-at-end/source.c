/*
 * Both conditionals are still open at the end; the inner one skips b.
 */
#ifndef UNDEF
int a;
#ifdef UNDEF
int b;
