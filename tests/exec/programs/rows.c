/* One subscript of a two-dimensional array is the address of its row:
   passed to functions, stepped, read through, for globals, locals,
   arguments and arrays of pointers. */
#include "print.h"
int m[2][3] = {1, 2, 3, 4, 5, 6};
char names[3][6];
char *w[2][2] = {"ab", "cd", "ef", "gh"};

sum3(r)
int *r;
{
	return r[0] + r[1] + r[2];
}

copy(d, s)
char *d, *s;
{
	while (*d++ = *s++)
		;
}

/* a row of an argument declared with its second dimension */
total(a, n)
int a[][3];
int n;
{
	int i, t;
	t = 0;
	for (i = 0; i < n; i++)
		t = t + sum3(a[i]);
	return t;
}

/* writes through the row's address: element j of row i */
setrow(a, i, j, v)
int a[][3];
int i, j, v;
{
	int *r;
	r = a[i];
	r[j] = v;
}

main()
{
	int loc[3][2];
	char grid[2][4];
	int *p;
	char *q;
	int i, j;
	copy(names[0], "ann");
	copy(names[1], "bob");
	copy(names[2], "cy");
	puts(names[1]);
	puts(names[2]);
	puts(names[0]);
	space(sum3(m[1]));
	space(sum3(m[0]));
	space(total(m, 2));
	p = m[1];
	space(*p);
	space(*m[1]);
	space(*(m[1] + 2));
	space(m[1][2]);
	space(m[1] - m[0]);
	space(names[2] - names[0]);
	putchar('\n');
	setrow(m, 1, 1, 50);
	space(m[1][1]);
	space(m[0][0]);
	space(m[0][2]);
	q = names[1];
	putchar(q[2]);
	putchar(*names[2]);
	putchar(*(names[0] + 1));
	putchar('\n');
	for (i = 0; i < 3; i++)
		for (j = 0; j < 2; j++)
			loc[i][j] = 10 * i + j;
	space(*loc[2]);
	space(loc[1][1]);
	p = loc[1];
	p[0] = 99;
	space(loc[1][0]);
	space(loc[0][1]);
	space(loc[2][0]);
	putchar('\n');
	copy(grid[1], "xyz");
	grid[0][0] = 0;
	puts(grid[1]);
	puts(*w[1]);
	puts(*(w[1] + 1));
	puts(w[0][1]);
	puts(w[1][0] + 1);
	return 0;
}
