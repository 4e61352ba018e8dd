/* Branches that end in return or goto beside branches that run on. */
int a, b, x, y;
f()
{
if (a) return 1; else b = 2;
if (a) { x = 1; return; } else y = 2;
if (a) x = 1; else y = 2;
if (b) x = 2;
}
g()
{
if (a) goto out; else x = 1;
out: ;
}
