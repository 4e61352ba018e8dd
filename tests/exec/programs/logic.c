/* ||, && and ?: : short-circuit evaluation, their values as conditions
   and normalised by !, nesting, and the conditional operator's value. */
#include "print.h"
/* Counts calls of t, so the total shows which operands were evaluated. It must be cleared before
   each group. */
int count;

/* returns v and counts the call */
t(v)
int v;
{
        count++;
        return v;
}

yes(c)
int c;
{
        putchar(c ? 'T' : 'F');
}

main()
{
        int a, b, c, i;
        count = 0;
        /* A left operand that settles the result stops the right call: the calls made are 2, 2, 1,
           1, 2 and 2, so FTTFFT is followed by 10. The -1 counts as true because it is not zero. */
        yes(t(0) || t(0));
        yes(t(0) || t(5));
        yes(t(3) || t(0));
        yes(t(0) && t(4));
        yes(t(2) && t(0));
        yes(t(2) && t(-1));
        putchar(' ');
        printn(count);
        putchar('\n');
        count = 0;
        /* && binds tighter than ||, so the third line calls t three times, and the fourth stops
           after t(1). The parentheses in the last make t(0) decide. The output is TFFTF and 13. */
        yes(t(0) || t(0) || t(0) || t(1));
        yes(t(1) && t(1) && t(0) && t(1));
        yes(t(0) || t(1) && t(0));
        yes(t(1) || t(0) && t(0));
        yes((t(1) || t(0)) && t(0));
        putchar(' ');
        printn(count);
        putchar('\n');
        a = 5;
        b = 0;
        c = -3;
        /* The double ! turns any nonzero value into 1; the seven digits are 1001011. */
        printn(!!(a || b));
        printn(!!(a && b));
        printn(!(a && c));
        printn(!(b || b));
        printn(!a);
        printn(!b);
        printn(!!c);
        putchar('\n');
        if (a > 3 && c < 0)
                puts("both");
        if (a < 3 || c > 0)
                puts("wrong");
        else
                puts("neither");
        /* Both operands are false here, so nothing is printed. */
        if (!(a == 5) || b)
                puts("wrong");
        i = 0;
        /* Stops at 6, the first i whose square is not below 30. */
        while (i < 10 && i * i < 30)
                i++;
        printn(i);
        putchar('\n');
        printn(a > b ? a : b);
        putchar(' ');
        printn(a < b ? a : b);
        putchar(' ');
        printn(c ? 10 : 20);
        putchar(' ');
        printn(b ? 10 : 20);
        putchar(' ');
        /* A nested conditional in the middle gives 1 here; in the next one the nesting is on the
           right and gives 2. */
        printn(a == 5 ? b == 0 ? 1 : 2 : 3);
        putchar(' ');
        printn(a == 4 ? 1 : b == 0 ? 2 : 3);
        putchar(' ');
        /* The parentheses are needed because + binds tighter than ?:, so 100 is added to b and not
           to c alone. */
        printn((a ? b : c) + 100);
        putchar(' ');
        count = 0;
        /* Only the chosen arm is called, so two conditionals leave count at 2. */
        printn(a ? t(1) : t(2));
        printn(b ? t(1) : t(2));
        putchar(' ');
        printn(count);
        putchar('\n');
        for (i = -2; i <= 2; i++)
                putchar(i < 0 ? '-' : i > 0 ? '+' : '0');
        putchar('\n');
        /* a conditional tested at once, its value coming from a call */
        a = 1;
        b = 0;
        /* The value returned by t decides, not the condition before the question mark: the four
           lines print ..X. in turn. */
        if (a ? t(0) : 1) putchar('X'); else putchar('.');
        if (b ? 1 : t(0)) putchar('X'); else putchar('.');
        if (a ? t(7) : 0) putchar('X'); else putchar('.');
        if ((a ? t(0) : 1) || t(0)) putchar('X'); else putchar('.');
        putchar('\n');
        return 0;
}
