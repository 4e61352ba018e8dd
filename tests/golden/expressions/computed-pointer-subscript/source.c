/* Subscripts on computed addresses: (p + 2)[1] reads the element p[3]. */
int *p;
char *s;
int x;
f(v)
int *v;
{
int *l;
x = (p + 2)[1];
x = (p)[1];
x = (s + 1)[2];
x = (v + 1)[1];
(l + 1)[0] = x;
x = (p++)[0];
}
