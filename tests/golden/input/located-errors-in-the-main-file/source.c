/* sums */
int total;

main()
{
	int i;	/* counter */
	i = 0;
	/* the call lacks its ) */	puts("sum" ;
	i = /* a comment
	   over two lines */ total  +  (i  ;
	return total;
}
