/* The goto leaves two nested blocks, and with them the local b. */
f()
{
{
int b;
b = 1;
{
goto out;
}
}
out: return 7;
}
