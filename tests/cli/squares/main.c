/* main.c: the squares of 1 to 5, and their sum */
extern square(), shownum();
extern int total;

main()
{
	int i;
	i = 1;
	while (i <= 5) {
		shownum(square(i));
		putchar(' ');
		i++;
	}
	shownum(total);
	putchar('\n');
	return 0;
}
