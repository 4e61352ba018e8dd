/* One list has no declarator at all, the other ends after a comma. */
f()
{
int ;
char c, ;
;
}
