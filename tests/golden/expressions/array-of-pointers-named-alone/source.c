/* Arrays of pointers named bare, dereferenced, stepped, and passed as an argument. */
char *g[3];
char *u[];
int x;
f(v)
char *v[];
{
char *t[3];
f(t);
x = *g;
x = g + 1;
v++;
x = *v;
x = *t[1];
x = u + 1;
}
