/* One line of main holds four assignments, with long runs of blanks that push the later ones far
   to the right. */
int x;
main()
{
	x = 1;                                                                                                                                                                                                                                                  x = 2;  x = 3;                               x = 4;
}
