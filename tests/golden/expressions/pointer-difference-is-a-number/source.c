/* A pointer difference is a plain number, so q - p + 1 adds exactly one. */
int *p, *q;
int a[4];
char *s, *t;
int x;
f()
{
x = q - p + 1;
x = (q - a) - (p - a);
x = p - q < 0;
x = s - t < 0;
x = q - 1 - p;
}
