/* Calls: many arguments in order, calls nested inside argument lists
   while locals and arguments are read at every stack depth, recursion
   (Ackermann, Hanoi, permutations, quicksort, a recursive-descent
   evaluator), arrays, 2-D arrays and pointers passed as arguments,
   char arguments as words, and locals of nested blocks. */
#include "print.h"
/* Exercises calls whose arguments are themselves calls, along with recursion that must keep its
   own locals and parameters at each depth. main prints results in groups, a line for each, and
   most helpers mix their arguments by position or order, so a misplaced word alters a number. Some
   helpers share globals: calls counts entries to eight and three, while perm, used, npm and ep
   carry state through recursive calls that main must set up first. */
int calls;
int grid[4][5];
char expr[] = "2*(3+4)-10/(1+1)+-(2*-3)%4";
char *ep;
int perm[5], used[5], npm;
int srt[12] = {9, -3, 27, 0, 14, -8, 5, 5, 31, -1, 2, 7};

/* the arguments weighted by position, so any swap shows */
eight(a, b, c, d, e, f, g, h)
int a, b, c, d, e, f, g, h;
{
        calls++;
        /* For 1 to 8 in order this gives -36, and for 8 down to 1 it gives 0. */
        return a - 2 * b + 3 * c - 4 * d + 5 * e - 6 * f + 7 * g - 8 * h;
}

three(x, y, z)
int x, y, z;
{
        calls++;
        return x * 100 + y * 10 + z;
}

/* mixes argument kinds: a char, a char pointer, an int array */
mixed(c, s, v, n)
char c, *s;
int v[], n;
{
        int sum, i;
        sum = c;
        for (i = 0; i < n; i++)
                sum = sum + v[i] * (s[i] - 'a' + 1);
        return sum;
}

ack(m, n)
int m, n;
{
        if (m == 0)
                return n + 1;
        if (n == 0)
                return ack(m - 1, 1);
        /* The inner call has to finish before the outer one can start, while m is still needed;
           ack(2, 3) is 9 and ack(3, 3) is 61. */
        return ack(m - 1, ack(m, n - 1));
}

hanoi(n, from, to, via)
int n, from, to, via;
{
        if (n == 0)
                return 0;
        /* The 1 is the move of the largest disc between the two smaller towers, so n discs take
           2^n - 1 moves: 1023 for 10. */
        return hanoi(n - 1, from, via, to) + 1 + hanoi(n - 1, via, to, from);
}

/* prints the moves of a short tower */
moves(n, from, to, via)
int n;
char from, to, via;
{
        if (n) {
                moves(n - 1, from, via, to);
                putchar(from);
                putchar(to);
                putchar(' ');
                moves(n - 1, via, to, from);
        }
}

permute(k, n)
int k, n;
{
        int i;
        if (k == n) {
                npm++;
                /* Prints the 1st, 8th, 15th and 22nd of the 24 orders of four digits, which
                   samples the sequence without listing it all. */
                if (npm % 7 == 1) {
                        for (i = 0; i < n; i++)
                                putchar('0' + perm[i]);
                        putchar(' ');
                }
                return;
        }
        for (i = 0; i < n; i++) {
                /* Skips numbers already placed at a shallower depth, so each order holds every
                   number once. */
                if (used[i])
                        continue;
                used[i] = 1;
                perm[k] = i;
                permute(k + 1, n);
                /* Must undo the mark after the recursive call, or later orders could not use this
                   number again. */
                used[i] = 0;
        }
}

swap(v, i, j)
int *v;
int i, j;
{
        int t;
        t = v[i];
        v[i] = v[j];
        v[j] = t;
}

qsrt(v, lo, hi)
int v[];
int lo, hi;
{
        int i, last;
        if (lo >= hi)
                return;
        /* Moves the middle element to lo, where it serves as the pivot during the pass. */
        swap(v, lo, (lo + hi) / 2);
        last = lo;
        /* Throughout the pass, lo + 1 to last holds values below the pivot and last + 1 to i - 1
           holds the others. last is raised before the swap, so it names the first slot of the
           second group. */
        for (i = lo + 1; i <= hi; i++)
                if (v[i] < v[lo])
                        swap(v, ++last, i);
        /* Puts the pivot between the two groups; it is then in its final place, and both recursive
           calls leave it out. */
        swap(v, lo, last);
        qsrt(v, lo, last - 1);
        qsrt(v, last + 1, hi);
}

/* expr -> term { (+|-) term }, term -> unary { (*|/|%) unary },
   unary -> - unary | digit | ( expr ) */
pexpr()
{
        int v, op;
        v = pterm();
        /* The loop makes + and - group from the left. v has to survive pterm, which can come back
           into pexpr through a parenthesis. */
        while (*ep == '+' || *ep == '-') {
                op = *ep++;
                if (op == '+')
                        v = v + pterm();
                else
                        v = v - pterm();
        }
        return v;
}

pterm()
{
        int v, op, r;
        v = puny();
        while (*ep == '*' || *ep == '/' || *ep == '%') {
                op = *ep++;
                r = puny();
                switch (op) {
                case '*': v = v * r; break;
                case '/': v = v / r; break;
                default: v = v % r;
                }
        }
        return v;
}

puny()
{
        int v;
        if (*ep == '-') {
                ep++;
                /* The sign applies to one unary operand only, so in -(2*-3)%4 the negation comes
                   before the remainder. */
                return -puny();
        }
        if (*ep == '(') {
                ep++;
                v = pexpr();
                /* Steps over the closing parenthesis, on which pexpr stops because it is neither +
                   nor -. */
                ep++;
                return v;
        }
        return *ep++ - '0';
}

fillg(m, rows)
int m[][5];
int rows;
{
        int i, j;
        for (i = 0; i < rows; i++)
                for (j = 0; j < 5; j++)
                        m[i][j] = i * 10 + j;
}

sumcol(m, rows, col)
int m[][5];
int rows, col;
{
        int i, s;
        s = 0;
        for (i = 0; i < rows; i++)
                s = s + m[i][col];
        return s;
}

/* locals of nested blocks, read while arguments are being pushed */
blocks(a, b)
int a, b;
{
        int x;
        x = a * b;
        {
                int y, z;
                y = x + 1;
                /* For a = 3 and b = 4, x is 12 and y is 13; the inner calls give 1342 and 433, so
                   z is 300 + 13420 + 433, or 14153. */
                z = three(a, three(y, b, x % 10), three(b, a, y % 10));
                space(z);
                {
                        char c;
                        int w[3];
                        c = 'A' + a;
                        /* The remainder keeps w[1] below 1000, so that the weighted sum in eight
                           stays within 16 bits. */
                        w[0] = y; w[1] = z % 1000; w[2] = c;
                        space(eight(w[0], w[1], w[2], a, b, x, y, c));
                        space(three(w[2] - 'A', three(w[0] % 10, c - 'A',
                                three(a, b, x % 10) % 10), b));
                }
                space(y + z + x);
        }
        return x;
}

fib(n)
int n;
{
        return n < 2 ? n : fib(n - 1) + fib(n - 2);
}

main()
{
        int i, a, b, v[4];
        calls = 0;
        space(eight(1, 2, 3, 4, 5, 6, 7, 8));
        space(eight(8, 7, 6, 5, 4, 3, 2, 1));
        a = 3; b = -2;
        space(eight(a, b, a + b, a - b, a * b, three(a, b, 1), -a, b * b));
        /* The inner calls give 123, 456 and 789, and the outer one 12300 + 4560 + 789, or 17649. */
        space(three(three(1, 2, 3), three(4, 5, 6), three(7, 8, 9)));
        space(eight(three(1, 0, 0), 2, three(0, 3, 0), 4,
                three(0, 0, 5), eight(1, 1, 1, 1, 1, 1, 1, 1), 7, 8));
        /* Prints 13: one for each of the first two lines, two for the third, four for the fourth
           and five for the last. */
        space(calls);
        nl();
        v[0] = 1; v[1] = 2; v[2] = 3; v[3] = 4;
        space(mixed('a', "abcd", v, 4));
        space(mixed(10, "dcba", v, 3));
        space(ack(2, 3));
        space(ack(3, 3));
        space(hanoi(10, 1, 3, 2));
        space(fib(15));
        nl();
        moves(3, 'a', 'c', 'b');
        nl();
        npm = 0;
        permute(0, 4);
        space(npm);
        nl();
        qsrt(srt, 0, 11);
        for (i = 0; i < 12; i++)
                space(srt[i]);
        nl();
        ep = expr;
        space(pexpr());
        /* The distance ep has moved, which is the number of characters the evaluator consumed. */
        space(ep - expr);
        nl();
        fillg(grid, 4);
        /* The cells hold row * 10 + column, so column 0 sums to 60, column 4 to 76, and column 2
           over three rows to 36. */
        space(sumcol(grid, 4, 0));
        space(sumcol(grid, 4, 4));
        space(sumcol(grid, 3, 2));
        space(grid[3][4]);
        space(grid[2][0]);
        nl();
        space(blocks(3, 4));
        space(blocks(7, 2));
        nl();
        return 0;
}
