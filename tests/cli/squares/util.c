/* util.c: what main.c uses */
entry square, shownum, total;
int total;

/* n * n, added to the total */
square(n)
int n;
{
	total = total + n * n;
	return n * n;
}

shownum(n)
int n;
{
	if (n > 9)
		shownum(n / 10);
	putchar('0' + n % 10);
}
