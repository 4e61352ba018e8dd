/* A computed pointer is subscripted where it stands: (p + n)[i],
   (p++)[i], and a subscript stored through; p[i] and (p)[i] subscript
   the pointer itself. */
#include "print.h"
int a[6] = {10, 20, 30, 40, 50, 60};
char s[] = "kestrel";
int *gp;

/* element i after the first k of v */
after(v, k, i)
int *v;
int k, i;
{
	return (v + k)[i];
}

main()
{
	int *p;
	char *c;
	int i;
	p = a;
	space((p + 2)[1]);
	space((p)[1]);
	space(p[3]);
	i = 1;
	space((p + i)[i]);
	space((p + i + i)[i + i]);
	(p + 1)[2] = 99;
	space(a[3]);
	space((p++)[0]);
	space(p[0]);
	space((--p)[5]);
	putchar('\n');
	gp = a + 1;
	space((gp + 1)[1]);
	space((gp - 1)[0]);
	(gp + 3)[0] = 7;
	space(a[4]);
	space(after(a, 2, 3));
	space(after(a + 1, 1, 0));
	putchar('\n');
	c = s;
	putchar((c + 3)[1]);
	putchar((c + 6)[0]);
	(c + 1)[0] = 'E';
	putchar((c++)[1]);
	putchar(*c);
	putchar('\n');
	puts(s);
	return 0;
}
