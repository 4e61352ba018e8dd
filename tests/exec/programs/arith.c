/* Signed arithmetic: division and remainder in every sign combination,
   products, sums, precedence, shifts and the bitwise operators. */
#include "print.h"
/* Prints labelled results of constant and variable expressions, so that a wrong sign, grouping or
   shift shows as a changed line. num and den are read in step by the loop in main, and the
   remaining cases go through show. */
int num[] = {7, -7, 7, -7, 0, 5, -5, 100, -100,
        12345, -12345, 32767, -32767, 30000};
/* Must have as many entries as num, 14, which main's loop also states. No entry is zero, so each
   division is defined. */
int den[] = {2, 2, -2, -2, 5, 7, 7, 7, 7,
        10, -99, 10, 10, -7};

show(label, n)
char *label;
int n;
{
        while (*label)
                putchar(*label++);
        putchar(' ');
        printn(n);
        putchar('\n');
}

main()
{
        int i, a, b, x;
        for (i = 0; i < 14; i++) {
                a = num[i];
                b = den[i];
                printn(a);
                putchar('/');
                printn(b);
                putchar(' ');
                printn(a / b);
                putchar(' ');
                printn(a % b);
                putchar(' ');
                /* Rebuilds a from quotient and remainder: for -7 and 2, division toward zero gives
                   -3 and -1, and -3 * 2 - 1 is -7 again. */
                printn(a / b * b + a % b);
                putchar('\n');
        }
        show("mul", 123 * 45);
        show("mul", -123 * 45);
        show("mul", -200 * -100);
        /* 32761, just under the 16-bit limit of 32767. */
        show("mul", 181 * 181);
        show("add", 12000 + 13000);
        show("sub", -12000 - 13000);
        show("prec", 2 + 3 * 4);
        show("prec", (2 + 3) * 4);
        show("prec", 100 - 10 - 1);
        show("prec", 100 / 10 / 2);
        show("prec", 7 * 9 % 10);
        /* Addition binds tighter than the shift, giving 3 << 3, or 24. */
        show("prec", 1 + 2 << 3);
        show("prec", 6 & 3 | 8);
        show("prec", 6 | 3 & 8);
        show("prec", 5 ^ 1 | 2);
        x = 1000;
        show("shr", x >> 0);
        show("shr", x >> 3);
        show("shr", x >> 9);
        show("shr", x >> 10);
        x = -1000;
        show("sar", x >> 1);
        /* The sign is shifted in and the result rounds down: -1000 / 16 is -62.5, printed as -63. */
        show("sar", x >> 4);
        show("sar", x >> 14);
        show("sar", -1 >> 15);
        show("shl", 1 << 0);
        show("shl", 1 << 14);
        show("shl", 3 << 12);
        show("shl", -1 << 4);
        show("shl", 5 << 2);
        x = 3;
        /* The subtraction comes first: 1000 << 2 is 4000. */
        show("shl", 1000 << x - 1);
        show("and", 0x0F0F & 0x00FF);
        show("or", 0x0F00 | 0x00F0);
        show("xor", 0x0FF0 ^ 0x00FF);
        show("not", ~5);
        show("not", ~-1);
        show("not", ~0);
        show("neg", -(-7));
        /* The space keeps the two signs from being read as one -- operator. */
        show("neg", - -32767);
        show("lnot", !0);
        show("lnot", !7);
        show("lnot", !-1);
        show("hex", 0x7fff);
        show("hex", 0X1f + 0x0);
        show("char", 'A' + 1);
        show("char", '\n' + '\t');
        return 0;
}
