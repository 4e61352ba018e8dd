/* The first argument name starts with a digit; b is well formed. */
f(1x, b)
int b;
{ b; }
