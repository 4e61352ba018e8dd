/* Strings used as values, with a tab escape, beside subscripted arguments and locals. */
int x;
f(s, n)
char *s;
int n;
{
  char buf[4];
  buf[n] = s[1];
  x = "hi";
  x = "a\tb";
  return n;
}
