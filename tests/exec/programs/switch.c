/* switch: cases of numbers, negative numbers, hexadecimal and character
   constants, default anywhere, fall-through, break, nesting, continue
   through a switch, and values that match no case. */
#include "print.h"
/* Labels that share a result are stacked without statements between them, and each group leaves
   the function by return, so no break is needed. For "a quick 210 test" main prints
   v_cvvcc_ddd_cvcc. */
kind(c)
int c;
{
        switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
                return 'v';
        case ' ':
                return '_';
        case '0':
        case '1':
        case '2':
                return 'd';
        default:
                return 'c';
        }
}

/* fall-through adds up the cases passed */
fall(n)
int n;
{
        int s;
        s = 0;
        /* Entry at a label runs on into those below it: 1 gives 1 + 10 + 100 = 111, 2 gives 110, 3
           gives 100, 4 gives 1000, and 0 and 5 match nothing and leave s at 0. */
        switch (n) {
        case 1:
                s = s + 1;
        case 2:
                s = s + 10;
        case 3:
                s = s + 100;
                /* Stops 1, 2 and 3 from adding the 1000 of case 4 as well. */
                break;
        case 4:
                s = s + 1000;
        }
        return s;
}

/* a default in the middle, negative and hexadecimal cases */
name(n)
int n;
{
        switch (n) {
        case -1:
                puts("minus one");
                break;
        /* Taken when no label matches, wherever it stands in the list: 5 and -2 come here although
           cases follow it. */
        default:
                puts("other");
                break;
        case 0:
                puts("zero");
                break;
        case 0x10:
                puts("sixteen");
                break;
        case -32767:
                puts("low");
                break;
        case 32767:
                puts("high");
        }
}

/* For a = 1 and b from 0 to 3 the results are 10, 11, 12, 10; for a = 2 they are 29, 21, 29, 29;
   for a = 0 they are 0. */
nested(a, b)
int a, b;
{
        switch (a) {
        case 1:
                switch (b) {
                case 1:
                        return 11;
                case 2:
                        return 12;
                }
                /* Reached when b matches neither inner case; without this return control would
                   fall into case 2 of the outer switch. */
                return 10;
        case 2:
                switch (b) {
                default:
                        return 29;
                case 1:
                        return 21;
                }
        }
        return 0;
}

main()
{
        char *s;
        int i, n;
        s = "a quick 210 test";
        while (*s)
                putchar(kind(*s++));
        putchar('\n');
        for (i = 0; i <= 5; i++) {
                printn(fall(i));
                putchar(' ');
        }
        putchar('\n');
        name(-1);
        name(0);
        name(16);
        name(5);
        name(-32767);
        name(32767);
        name(-2);
        for (i = 0; i < 3; i++)
                for (n = 0; n < 4; n++) {
                        printn(nested(i, n));
                        putchar(' ');
                }
        putchar('\n');
        n = 0;
        for (i = 0; i < 10; i++) {
                /* A continue here belongs to the for loop and skips the + 100 below, while break
                   and an unmatched value reach it. So 1, 5, 9 add 101 each, 2 and 6 add 10, 3 and
                   7 add 100: 523. */
                switch (i % 4) {
                case 0:
                        continue;
                case 1:
                        n = n + 1;
                        break;
                case 2:
                        n = n + 10;
                        continue;
                }
                n = n + 100;
        }
        printn(n);
        putchar('\n');
        switch (7) {
        }
        switch (3) {
        case 1:
                puts("no");
        }
        switch (2 + 2) {
        case 4:
                puts("four");
        }
        return 0;
}
