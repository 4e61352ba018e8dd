/* The switch block declares a local ahead of its first case. */
int x;
f()
{
switch (x) { int y; case 1: x = 1; }
}
