/* The difference of two pointers is a number: what follows it is not
   scaled again, and it compares signed. A pointer minus a number stays a
   pointer. */
#include "print.h"
int a[8] = {0, 10, 20, 30, 40, 50, 60, 70};
char s[] = "abcdefghi";
int *gp, *gq;

/* the number of elements from p up to q, counted one step at a time */
count(p, q)
int *p, *q;
{
	int n;
	n = 0;
	while (q - p > 0) {
		q--;
		n++;
	}
	return n;
}

main()
{
	int *p, *q;
	char *c, *d;
	int n;
	p = a + 2;
	q = a + 6;
	space(q - p + 1);
	space((q - p) + 1);
	space(q - p - 1);
	space(1 + (q - p));
	space((q - a) - (p - a));
	space(q - p);
	space(p - q);
	space(p - q < 0);
	space(q - p < 0);
	space(p - q >= -4);
	space((q - p) * 3);
	putchar('\n');
	space(*(q - 1));
	space(*(q - 2 - 1));
	space(q - 1 - p);
	space((q - 1)[1]);
	space(count(p, q));
	space(count(a, a + 8));
	gp = a + 1;
	gq = a + 7;
	space(gq - gp + 1);
	space(gp - gq < 0);
	putchar('\n');
	c = s + 1;
	d = s + 7;
	space(d - c + 1);
	space(c - d < 0);
	space(d - c);
	space((d - s) - (c - s));
	n = d - c;
	space(n);
	putchar(*(d - 1));
	putchar('\n');
	return 0;
}
