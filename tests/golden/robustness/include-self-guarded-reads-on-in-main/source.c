/*
 * ONCE is defined before the file includes itself, so the inner reading skips the guarded lines.
 */
#ifndef ONCE
#define ONCE 1
int a;
#include "source.c"
int b;
#endif
int c;
