/* Underscores in a global, an extern, an entry, a function, an argument and a local. */
int my_cnt;
extern int ext_n;
entry add_1;

add_1(the_n)
int the_n;
{
	int a_loc;
	a_loc = the_n + ext_n;
	my_cnt = a_loc;
	return a_loc;
}
