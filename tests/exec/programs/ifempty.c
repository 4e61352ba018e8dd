/* An if whose then-branch is empty, after a branch that returned: the
   jump over its else is still there. */
#include "print.h"
kind(c)
int c;
{
	if (c == 1)
		return 1;
	else if (c == 2)
		;
	else
		return 3;
	return 2;
}

block(c)
int c;
{
	if (c == 1)
		return 1;
	else if (c == 2) {
	} else
		return 3;
	return 2;
}

jump(c)
int c;
{
	if (c == 1)
		goto one;
	else if (c == 2)
		;
	else
		return 3;
	return 2;
one:
	return 1;
}

/* a then-branch block that only declares, inside a block with locals */
local(c)
int c;
{
	int r;
	r = 0;
	if (c == 1)
		return 1;
	else if (c == 2) {
		int unused;
	} else
		r = 3;
	return r + 4;
}

/* the branch that returned ends in an empty statement: no jump is needed */
tail(c)
int c;
{
	if (c == 1) {
		return 1;
		;
	} else
		c = 5;
	return c;
}

/* an else-branch block that declares and holds only an empty statement,
   after a then-branch that returned: its locals are still released */
elseblock(c)
int c;
{
	int r;
	r = 5;
	if (c == 1)
		return 1;
	else {
		int z;
		;
	}
	return r;
}

main()
{
	int c;
	for (c = 1; c <= 3; c++) {
		printn(kind(c));
		printn(block(c));
		printn(jump(c));
		printn(local(c));
		printn(tail(c));
		printn(elseblock(c));
		putchar(' ');
	}
	putchar('\n');
	return 0;
}
