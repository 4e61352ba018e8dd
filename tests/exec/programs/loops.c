/* while, do and for loops with break and continue, empty clauses,
   nesting, macros for their bounds, and locals of inner blocks. */
#include "print.h"
/* Bound shared by the while and do loops below, so changing it alters several output lines. */
#define LIMIT 10
#define STEP 3

main()
{
        int i, j, n;
        i = 0;
        while (i < LIMIT) {
                /* The step comes before continue; placed after it, an odd i would repeat forever.
                   Even numbers 2 to 8 are printed, and 10 breaks out. */
                i++;
                if (i % 2)
                        continue;
                if (i > 8)
                        break;
                space(i);
        }
        putchar('\n');
        i = 0;
        /* Prints 0 3 6 9; i is 12 when the test fails. */
        do {
                space(i);
                i = i + STEP;
        } while (i < LIMIT);
        putchar('\n');
        /* The condition is false from the start, yet the body runs once and prints 100. */
        i = 100;
        do
                space(i);
        while (i < 0);
        putchar('\n');
        i = 0;
        do {
                i++;
                /* In a do loop continue goes to the condition at the bottom, not to the top of the
                   body. The line reads 1 3 4. */
                if (i == 2)
                        continue;
                if (i == 5)
                        break;
                space(i);
        } while (i < LIMIT);
        putchar('\n');
        for (i = 0; i < 3; i++)
                for (j = 0; j < 3; j++) {
                        /* Skips the diagonal and leaves the outer loop running: 1 2 10 12 20 21. */
                        if (j == i)
                                continue;
                        space(i * 10 + j);
                }
        putchar('\n');
        n = 0;
        for (;;) {
                if (++n >= 5)
                        break;
        }
        space(n);
        /* With no third clause, the i++ in the body is what ends this loop. */
        for (i = 0; i < 4; ) {
                int sq;
                sq = i * i;
                space(sq);
                i++;
        }
        /* i goes 10, 5, 2, 1 and then 0, so n is 4. */
        for (n = 0, i = 10; i > 0; i = i / 2)
                n++;
        space(n);
        putchar('\n');
        n = 0;
        while (1) {
                char ch;
                ch = 'a' + n;
                putchar(ch);
                /* The test follows the output, so the f is printed before the loop ends. */
                if (ch == 'f')
                        break;
                n++;
        }
        putchar('\n');
        for (i = 1; i <= 3; i++) {
                j = 0;
                while (j < i) {
                        putchar('*');
                        j++;
                }
                putchar('\n');
        }
        return 0;
}
