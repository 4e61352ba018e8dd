/* Every comparison: the signed ones on integers, the unsigned ones on
   pointers, as values and as conditions. */
#include "print.h"
/* Applies the six relational operators to signed integers and to char and int pointers, and prints
   what they yield. main passes pairs from vals to row, which uses the comparisons as values, then
   to cond, which uses them as conditions. Last it compares addresses inside buf and words, whose
   contents are never read. */
int vals[] = {-32767, -300, -1, 0, 1, 2, 300, 32767};
char buf[10];
int words[6];

/* the six relations of a and b as a row of digits */
row(a, b)
int a, b;
{
        printn(a);
        putchar(' ');
        printn(b);
        putchar(':');
        /* For -1 and 0 the digits are 011100. For 32767 and -32767 a 16-bit subtraction would
           overflow, so its sign could not decide the order. */
        putchar('0' + (a == b));
        putchar('0' + (a != b));
        putchar('0' + (a < b));
        putchar('0' + (a <= b));
        putchar('0' + (a > b));
        putchar('0' + (a >= b));
        putchar('\n');
}

/* the same relations as conditions */
cond(a, b)
int a, b;
{
        int n;
        /* The weights keep the relations apart: less sums to 14, equal to 41, greater to 50. */
        n = 0;
        if (a == b) n = n + 1;
        if (a != b) n = n + 2;
        if (a < b) n = n + 4;
        if (a <= b) n = n + 8;
        if (a > b) n = n + 16;
        if (a >= b) n = n + 32;
        return n;
}

main()
{
        int i, j;
        char *p, *q;
        int *ip, *iq;
        for (i = 0; i < 8; i++)
                for (j = 0; j < 8; j = j + 3)
                        row(vals[i], vals[j]);
        for (i = 0; i < 8; i++) {
                printn(cond(vals[i], 1));
                putchar(' ');
        }
        putchar('\n');
        for (i = 0; i < 3; i++)
                for (j = 0; j < 3; j++) {
                        p = buf + i;
                        q = &buf[j];
                        ip = words + i;
                        iq = &words[j];
                        putchar('0' + (p < q));
                        putchar('0' + (p <= q));
                        putchar('0' + (p > q));
                        putchar('0' + (p >= q));
                        putchar('0' + (p == q));
                        putchar('0' + (p != q));
                        putchar(' ');
                        putchar('0' + (ip < iq));
                        putchar('0' + (ip <= iq));
                        putchar('0' + (ip > iq));
                        putchar('0' + (ip >= iq));
                        if (iq > ip) putchar('+');
                        if (iq <= ip) putchar('-');
                        putchar('\n');
                }
        i = 5;
        /* Relations group from the left: 3 > 2 > 1 becomes 1 > 1, so the line reads 1011. */
        printn(1 < 2 < 3);
        printn(3 > 2 > 1);
        printn(i == 5 == 1);
        printn(i != 4 != 0);
        putchar('\n');
        return 0;
}
