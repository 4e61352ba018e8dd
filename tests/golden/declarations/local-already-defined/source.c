/* One local list declares the name i twice. */
f()
{
int i, i;
;
}
