/* Two separate returns: 1 when a is not zero, otherwise 2. */
f(a)
int a;
{
if (a) return 1;
return 2;
}
