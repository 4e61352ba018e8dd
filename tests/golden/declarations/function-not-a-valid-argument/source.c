/* The declaration names z, which the argument list (a, b) lacks. */
f(a, b)
int z, b;
{ b; }
