/* A realistic mix: a line split into words kept in a local array of
   pointers, the words classified through an else-if chain with empty
   branches, counted through a function pointer, and printed with ?:. */
#include "print.h"
char line[40];

copy(d, s)
char *d, *s;
{
	while (*d++ = *s++)
		;
}

/* cuts s into words at the blanks; returns how many were stored in t */
split(s, t, max)
char *s;
char *t[];
int max;
{
	int n;
	n = 0;
	while (*s && n < max) {
		while (*s == ' ')
			*s++ = 0;
		if (*s == 0)
			break;
		*t++ = s;
		n++;
		while (*s && *s != ' ')
			s++;
	}
	return n;
}

/* 0 for a number, 1 for a word, 2 for anything else */
kind(s)
char *s;
{
	int c;
	c = *s;
	if (c >= '0' && c <= '9')
		;
	else if (c >= 'a' && c <= 'z')
		return 1;
	else
		return 2;
	return 0;
}

isword(s)
char *s;
{
	return kind(s) == 1;
}

count(t, n, test)
char *t[];
int n;
int (*test)();
{
	int k;
	k = 0;
	while (n-- > 0)
		if ((*test)(*t++))
			k++;
	return k;
}

main()
{
	char *t[8];
	int n, i;
	copy(line, "add 12 to  x7 and + 3");
	n = split(line, t, 8);
	printn(n);
	putchar(' ');
	printn(count(t, n, isword));
	putchar('\n');
	for (i = 0; i < n; i++) {
		putchar(kind(t[i]) == 0 ? '#' : kind(t[i]) == 1 ? 'w' : '?');
		putchar(*(kind(t[i]) ? t[i] : "n"));
		putchar(' ');
		puts(i < n - 1 ? t[i] : "(last)");
	}
	puts(*t);
	puts(*(t + n - 1));
	return 0;
}
