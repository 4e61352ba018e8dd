/* The file includes itself without a guard, between a and b. */
int a;
#include "source.c"
int b;
