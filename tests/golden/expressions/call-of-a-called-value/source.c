/* The result of pick(1) is itself called; other calls go through a star. */
int x, op;
f(fp)
int (*fp)();
{
x = pick(1)(6, 7);
x = (*fp)(x);
x = (*op)(2);
x = (*pick)(3);
}
