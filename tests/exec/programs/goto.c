/* goto and labels: a loop built from gotos, forward jumps over code,
   leaving nested loops, and a label reached both ways. */
#include "print.h"
/* counts down with a backward goto */
countdown(n)
int n;
{
again:
        printn(n);
        putchar(' ');
        n--;
        if (n > 0)
                goto again;
        putchar('\n');
}

/* the first pair i, j below 10 with i * j == n, found by leaving both
   loops at once */
find(n)
int n;
{
        int i, j;
        for (i = 1; i < 10; i++)
                for (j = 1; j < 10; j++)
                        if (i * j == n)
                                goto found;
        puts("none");
        return 0;
found:
        printn(i);
        putchar('x');
        printn(j);
        putchar('\n');
        return 1;
}

classify(n)
int n;
{
        if (n < 0)
                goto negative;
        if (n == 0)
                goto zero;
        puts("positive");
        goto done;
negative:
        puts("negative");
        goto done;
zero:
        puts("zero");
done:
        return n;
}

main()
{
        int i;
        countdown(5);
        find(42);
        find(13);
        find(72);
        classify(-4);
        classify(0);
        classify(9);
        i = 0;
        goto test;
body:
        putchar('a' + i);
        i++;
test:
        if (i < 5)
                goto body;
        putchar('\n');
        goto skip;
        puts("skipped");
skip:
        puts("end");
        return 0;
}
