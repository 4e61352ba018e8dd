/* The console routines from C: gets, getchar at the end of the input,
   poll, locate, tscrn (ANSI escapes) and exit with a status. */
#include "print.h"
main()
{
        char line[40];
        int n;
        printn(poll());
        putchar('\n');
        n = 0;
        while (gets(line)) {
                n++;
                putchar('[');
                printn(n);
                putchar(']');
                puts(line);
        }
        printn(gets(line));
        putchar(' ');
        printn(getchar());
        putchar('\n');
        locate(2, 10);
        tscrn(2, 0);
        puts("green");
        tscrn(7, 0);
        printn(putchar('A' + 256));
        putchar('\n');
        exit(n + 40);
        puts("not reached");
        return 0;
}
