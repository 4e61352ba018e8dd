/* The called name ends its line; its argument list opens the next. */
int x;
main()
{
  x = f
  (1);
}
