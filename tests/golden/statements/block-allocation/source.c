/* Nested blocks with their own locals, some left by return or break. */
int x;
f()
{
int a, b;
x = 1;
{ int c; char d[3]; }
{ int e, g, h; { return; } }
{ int k; k = 2; return; ; }
while (x) { int n; n = 1; return; break; }
}
