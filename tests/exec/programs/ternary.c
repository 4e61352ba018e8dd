/* ?: : the false branch is one expression, so a comma after it separates
   arguments or ends the expression; the value points where its branches
   point. */
#include "print.h"
int a[3] = {5, 6, 7};
int b[3] = {50, 60, 70};

two(x, y)
int x, y;
{
	return x * 10 + y;
}

three(x, y, z)
int x, y, z;
{
	return x * 100 + y * 10 + z;
}

main()
{
	char *s, *t;
	int *ip;
	int k, x, y;
	char c;
	s = "abc";
	t = "xyz";
	ip = b;
	k = 1;
	space(two(k ? 1 : 2, 3));
	space(two(0 ? 1 : 2, 3));
	space(three(k ? 4 : 5, k ? 6 : 7, 8));
	space(two(k ? (x = 1, 2) : 3, 4));
	x = k ? 1 : 2, y = 9;
	space(x);
	space(y);
	k = 0;
	x = k ? 1 : 2, 3;
	space(x);
	x = k ? 1 : k ? 2 : 3;
	space(x);
	k ? (x = 5) : (x = 6);
	space(x);
	putchar('\n');
	k = 1;
	putchar(*(k ? s : s));
	putchar(*(k ? s : t));
	putchar(*(k ? s + 1 : t + 2));
	k = 0;
	putchar(*(k ? s : t));
	putchar(*(k ? s + 1 : t + 2));
	c = 1;
	putchar(*(c ? s : t));
	putchar(*((c ? s : t) + 2));
	putchar('\n');
	space(*(k ? a : ip));
	space(*(!k ? a : ip));
	space(*((k ? a : ip) + 1));
	space(*((!k ? a : ip) + 2));
	space(*(c ? ip + 1 : a));
	space((k ? a + 2 : ip + 2) - ip);
	putchar('\n');
	return 0;
}
