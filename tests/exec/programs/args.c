/* Old-style arguments: their order, char arguments, pointers to the
   caller's variables, arrays, two-dimensional arrays, many arguments,
   arguments changed by the callee, and nested calls as arguments. */
#include "print.h"
int table[2][3] = {1, 2, 3, 4, 5, 6};

order(a, b, c)
int a, b, c;
{
        return a * 100 + b * 10 + c;
}

six(a, b, c, d, e, f)
int a, b, c;
int d;
int e, f;
{
        return a - b + c - d + e - f;
}

/* char arguments arrive as ints; the pointer declared with them */
chars(c, d, s)
char c, d, *s;
{
        putchar(c);
        putchar(d);
        puts(s);
        return c + d;
}

swap(p, q)
int *p, *q;
{
        int t;
        t = *p;
        *p = *q;
        *q = t;
}

/* the callee changes its own copy only */
change(n)
int n;
{
        n = n * 2;
        return n;
}

sum(a, n)
int a[];
int n;
{
        int s;
        s = 0;
        while (n--)
                s = s + a[n];
        return s;
}

cell(t, i, j)
int t[][3];
int i, j;
{
        return t[i][j];
}

fill(s, c, n)
char *s;
int c, n;
{
        while (n-- > 0)
                *s++ = c;
        *s = 0;
}

none()
{
        return 42;
}

main()
{
        int x, y;
        int v[5];
        char buf[8];
        space(order(1, 2, 3));
        space(order(3, 2, 1));
        space(six(60, 10, 5, 3, 2, 1));
        putchar('\n');
        space(chars('h', 'i', "!"));
        putchar('\n');
        x = 7;
        y = 9;
        swap(&x, &y);
        space(x);
        space(y);
        space(change(x));
        space(x);
        putchar('\n');
        for (x = 0; x < 5; x++)
                v[x] = x * x;
        space(sum(v, 5));
        space(sum(v + 2, 3));
        space(cell(table, 0, 2));
        space(cell(table, 1, 1));
        space(none());
        space(order(none() / 42, order(0, 0, 2), 3));
        putchar('\n');
        fill(buf, 'z', 5);
        puts(buf);
        fill(buf + 1, 'y', 2);
        puts(buf);
        return 0;
}
