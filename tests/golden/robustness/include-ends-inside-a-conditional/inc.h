/*
 * Opens a conditional that has no #endif in this include file.
 */
#ifdef UNDEF
int i;
