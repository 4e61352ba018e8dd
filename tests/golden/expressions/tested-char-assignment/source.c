/* A tested char assignment has the value stored: 256 in w would test as zero. */
char c;
int w, x;
f(q)
char *q;
{
if (c = w) x = 1;
while (*q = w) x = 2;
x = (c = w) ? 3 : 4;
x = (c = w) && x;
x = !(c = w);
}
