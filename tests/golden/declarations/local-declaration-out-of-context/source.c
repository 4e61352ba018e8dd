/* f declares a local after its first statement. */
f()
{
;
int i;
}
/* j is declared in a block that a goto enters through its label. */
g()
{
goto x;
x: { int j; }
}
