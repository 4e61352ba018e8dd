/* The output file takes 1024 bytes: they run out in the store that follows the
   report of the missing parenthesis, before the statement ends. */
int x;
main()
{
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = 3;
	x = (1 + 2;
	x = 4;
}
