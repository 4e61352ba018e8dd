/* Global initialisers: numbers, negative, hexadecimal and character
   constants, partly filled arrays, strings for char arrays and char
   pointers, arrays of string pointers, and zero-filled storage. */
#include "print.h"
/* Prints globals straight from their initialisers, then changes some and prints them again. The
   first half of main must come before any store, since it shows the starting values and the zeros
   that fill the rest. The later stores show that this storage can be written. */
int answer = 42;
int neg = -17;
int hex = 0x7F;
char letter = 'K';
int small[6] = {1, 2, 3};
/* Filled row by row: the second row is 40, 0, 0, so the column sums are 50, 20 and 30. */
int two[2][3] = {10, 20, 30, 40};
char hi[] = "hi there";
char roomy[10] = "abc";
char *motto = "keep going";
char *words[4] = {"alpha", "beta"};
int zero;
char zc;
int zarr[5];
int *nop;
char *more[] = {"x", "y", "z"};

main()
{
        int i;
        space(answer);
        space(neg);
        space(hex);
        putchar(letter);
        putchar('\n');
        for (i = 0; i < 6; i++)
                space(small[i]);
        putchar('\n');
        for (i = 0; i < 3; i++)
                space(two[0][i] + two[1][i]);
        putchar('\n');
        puts(hi);
        puts(roomy);
        for (i = 0; i < 10; i++)
                space(roomy[i]);
        putchar('\n');
        puts(motto);
        puts(words[0]);
        puts(words[1]);
        space(words[2] == 0);
        space(words[3] == 0);
        putchar('\n');
        space(zero);
        space(zc);
        for (i = 0; i < 5; i++)
                space(zarr[i]);
        space(nop == 0);
        putchar('\n');
        for (i = 0; i < 3; i++)
                puts(more[i]);
        answer = answer + 1;
        hi[0] = 'H';
        /* This replaces the terminator, but roomy[4] is already zero, so abcd still ends properly. */
        roomy[3] = 'd';
        motto = words[1];
        space(answer);
        putchar('\n');
        puts(hi);
        puts(roomy);
        puts(motto);
        return 0;
}
