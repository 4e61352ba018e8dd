/* A realistic mix: words kept in the rows of a two-dimensional array and
   in an array of pointers, sorted by stepping pointers, found by pointer
   differences, and a small matrix product over rows. */
#include "print.h"
char words[5][8];
char *order[5];
int ma[2][3] = {1, 2, 3, 4, 5, 6};
int mb[3][2] = {7, 8, 9, 10, 11, 12};
int mc[2][2];

copy(d, s)
char *d, *s;
{
	while (*d++ = *s++)
		;
}

less(a, b)
char *a, *b;
{
	while (*a && *a == *b) {
		a++;
		b++;
	}
	return *a < *b;
}

/* moves key down from slot p while the slot before it is greater */
insert(p, first, key)
char *p[], *first[];
char *key;
{
	while (p > first && less(key, p[-1])) {
		*p = p[-1];
		p--;
	}
	*p = key;
}

/* insertion sort of n pointers */
sort(v, n)
char *v[];
int n;
{
	int i;
	for (i = 1; i < n; i++)
		insert(v + i, v, v[i]);
}

/* the position of w among the slots from p to end, or -1 */
findin(p, end, first, w)
char *p[], *end[], *first[];
char *w;
{
	for (; p < end; p++)
		if (!less(*p, w) && !less(w, *p))
			return p - first;
	return -1;
}

find(v, n, w)
char *v[];
int n;
char *w;
{
	return findin(v, v + n, v, w);
}

/* the length of a string, as the distance its end pointer travelled */
length(s)
char *s;
{
	char *e;
	e = s;
	while (*e)
		e++;
	return e - s;
}

dot(row, m, j, n)
int *row;
int m[][2];
int j, n;
{
	int k, t;
	t = 0;
	for (k = 0; k < n; k++)
		t = t + row[k] * m[k][j];
	return t;
}

main()
{
	int i, j;
	copy(words[0], "pear");
	copy(words[1], "apple");
	copy(words[2], "fig");
	copy(words[3], "plum");
	copy(words[4], "kiwi");
	for (i = 0; i < 5; i++)
		order[i] = words[i];
	sort(order, 5);
	for (i = 0; i < 5; i++) {
		puts(order[i]);
	}
	printn(find(order, 5, "kiwi"));
	putchar(' ');
	printn(find(order, 5, "date"));
	putchar(' ');
	printn(find(order, 5, words[3]));
	putchar(' ');
	printn(length(words[1]) + length(order[4]));
	putchar('\n');
	for (i = 0; i < 2; i++)
		for (j = 0; j < 2; j++)
			mc[i][j] = dot(ma[i], mb, j, 3);
	for (i = 0; i < 2; i++) {
		printn(mc[i][0]);
		putchar(' ');
		printn(*(mc[i] + 1));
		putchar('\n');
	}
	puts(words[2] + 1);
	return 0;
}
