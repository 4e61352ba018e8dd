/* The two argument names stand side by side with no comma between. */
f(a b)
int a, b;
{ a; }
