/* The value of an assignment to a char is the value before the cut to a
   byte, and every use of it agrees: if, while, ?:, && and || see the same
   value as x = (c = w) and !(c = w). Not standard C, where the value is the
   char's: with w = 256, C's if (c = w) is false. */
#include "print.h"
char c;
char buf[2];

main()
{
	int w, x, n;
	char d;
	char *p;
	p = buf;
	w = 256;
	if (c = w)
		space(1);
	else
		space(0);
	space(c);
	if (d = w)
		space(1);
	else
		space(0);
	if (*p = w)
		space(1);
	else
		space(0);
	space(*p);
	x = (c = w) ? 1 : 0;
	space(x);
	space((c = w) && 1);
	space((c = w) || 0);
	space(!(c = w));
	x = (c = 300);
	space(x);
	space(c);
	putchar('\n');
	n = 0;
	w = 512;
	while (c = w) {
		w = w - 256;
		n++;
	}
	space(n);
	w = 0;
	if (c = w)
		space(1);
	else
		space(0);
	w = 255;
	if (*p = w)
		space(*p);
	putchar('\n');
	return 0;
}
