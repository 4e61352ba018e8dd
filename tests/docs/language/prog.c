/* prog.c: uses a function and a variable that twice.c defines */
extern twice();
extern int base;

main()
{
	return twice(base);
}
