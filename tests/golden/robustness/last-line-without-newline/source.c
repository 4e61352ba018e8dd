/* y is declared on the last line, after a short main. */
int x;
main()
{
	x = 1;
}
int y;
