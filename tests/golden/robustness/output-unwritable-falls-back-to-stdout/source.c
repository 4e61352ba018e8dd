/* A single assignment in main, enough to give the program some code. */
int x;
main()
{
	x = 1;
}
