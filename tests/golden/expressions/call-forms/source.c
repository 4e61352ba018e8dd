/* Calls nested in an argument list, added up, made through a variable, and dereferenced. */
int x, fp;
main()
{
  x = g(1, x) + f();
  fp = g;
  x = fp(x);
  x = *f();
}
f()
{
  return 5;
}
