/* Arrays of pointers named alone: a local one is its address, and the
   name of any array of pointers points to words, so v + 1 and v++ step
   one pointer and *v is the first pointer. v[i], *v[i] and v[i] + 1 go
   on as before. */
#include "print.h"
char *g[3] = {"one", "two", "six"};
int *ip[2];
int nums[4] = {7, 8, 9, 10};

second(t)
char *t[];
{
	puts(t[1]);
	putchar(**t);
	putchar(**(t + 1));
	putchar('\n');
}

/* every string, stepping the argument itself */
list(v, n)
char *v[];
int n;
{
	while (n--) {
		puts(*v);
		v++;
	}
}

/* the same with *v++ */
list2(v, n)
char *v[];
int n;
{
	while (n-- > 0)
		puts(*v++);
}

/* the last string, from a pointer moved with + and - */
last(v, n)
char *v[];
int n;
{
	v = v + n;
	--v;
	puts(*v);
}

main()
{
	char *t[3];
	t[0] = "alpha";
	t[1] = "beta";
	t[2] = "gamma";
	second(t);
	second(g);
	list(t, 3);
	list2(g, 2);
	last(t, 3);
	last(g, 3);
	puts(*g);
	puts(*t);
	puts(*(g + 2));
	puts(*(t + 1));
	space((g + 2) - g);
	putchar(**g);
	putchar(**(t + 2));
	putchar('\n');
	puts(t[2] + 1);
	putchar(*t[1]);
	putchar(*g[2]);
	putchar(*(g[1] + 2));
	putchar('\n');
	ip[0] = nums;
	ip[1] = nums + 2;
	space(**ip);
	space(*ip[1]);
	space(**(ip + 1));
	space(*(ip[1] + 1));
	putchar('\n');
	return 0;
}
