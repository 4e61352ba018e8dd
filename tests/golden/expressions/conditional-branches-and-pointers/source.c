/* A comma after the false branch ends ?: and separates arguments or expressions. */
int k, x;
char *s, *t;
int *p;
f()
{
g(k ? 1 : 2, 3);
x = *(k ? s : t);
x = k ? 4 : 5, 6;
x = k ? 7, 8 : 9;
x = (k ? p : p) + 1;
x = *(k ? 0 : s);
}
