/* Recursion: factorials, Fibonacci numbers, Ackermann's function, the
   towers of Hanoi, mutual recursion, and frames with their own locals. */
#include "print.h"
/* Total of disc moves, added to by hanoi at each level and printed by main after the towers are
   done. */
int moves;

/* 7! is 5040; 8! would be 40320, beyond a 16-bit int, which bounds the loop in main. */
fact(n)
int n;
{
        if (n <= 1)
                return 1;
        return n * fact(n - 1);
}

fib(n)
int n;
{
        if (n < 2)
                return n;
        return fib(n - 1) + fib(n - 2);
}

/* The inner call must finish before the outer one can start, as its result is the second argument.
   ack(2, 3) is 9 and ack(3, 3) is 61. */
ack(m, n)
int m, n;
{
        if (m == 0)
                return n + 1;
        if (n == 0)
                return ack(m - 1, 1);
        return ack(m - 1, ack(m, n - 1));
}

hanoi(n, from, to, via)
int n, from, to, via;
{
        if (n == 0)
                return;
        hanoi(n - 1, from, via, to);
        moves++;
        /* Moves of discs 1 and 2 are counted but not printed, so five discs give 31 moves and
           seven printed ones. */
        if (n >= 3) {
                putchar('0' + n);
                putchar(from);
                putchar(to);
                putchar(' ');
        }
        hanoi(n - 1, via, to, from);
}

/* iseven and isodd call each other with n one lower until zero answers; n must not be negative,
   since it would move away from zero. */
iseven(n)
int n;
{
        if (n == 0)
                return 1;
        return isodd(n - 1);
}

isodd(n)
int n;
{
        if (n == 0)
                return 0;
        return iseven(n - 1);
}

/* The remainder shrinks until it is zero: (1071, 462), (462, 147), (147, 21), (21, 0) gives 21. */
gcd(a, b)
int a, b;
{
        return b == 0 ? a : gcd(b, a % b);
}

/* every arrangement of the first n letters of s, each frame with its
   own copy */
perm(s, k, n)
char *s;
int k, n;
{
        /* Room for seven letters and the terminating zero. */
        char mine[8];
        int i, t;
        if (k == n) {
                puts(s);
                return;
        }
        for (i = k; i < n; i++) {
                /* A fresh copy for each i makes every swap start from the caller's arrangement, so
                   no swap has to be undone and the literal passed by main is not written to. The
                   order for abc is abc, acb, bac, bca, cba, cab. */
                scopy(mine, s);
                t = mine[k];
                mine[k] = mine[i];
                mine[i] = t;
                perm(mine, k + 1, n);
        }
}

scopy(d, s)
char *d, *s;
{
        while (*d++ = *s++)
                ;
}

/* sum of 1..n, n frames deep */
deep(n)
int n;
{
        if (n == 0)
                return 0;
        /* The addition waits for the inner call, so all frames are live at once; 200 gives 20100. */
        return n + deep(n - 1);
}

main()
{
        int i;
        for (i = 0; i <= 7; i++)
                space(fact(i));
        putchar('\n');
        for (i = 0; i <= 20; i++)
                space(fib(i));
        putchar('\n');
        space(ack(0, 0));
        space(ack(1, 2));
        space(ack(2, 3));
        space(ack(3, 3));
        putchar('\n');
        hanoi(5, 'a', 'c', 'b');
        putchar('\n');
        space(moves);
        putchar('\n');
        for (i = 0; i < 7; i++)
                putchar(iseven(i) ? 'e' : 'o');
        putchar('\n');
        space(gcd(1071, 462));
        space(gcd(17, 5));
        space(gcd(100, 75));
        putchar('\n');
        perm("abc", 0, 3);
        space(deep(200));
        putchar('\n');
        return 0;
}
