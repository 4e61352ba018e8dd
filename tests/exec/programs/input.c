/* Reading the standard input with getchar: each line is written back
   reversed and in capitals, then the counts of lines, words and
   characters; getchar gives -1 at the end. */
#include "print.h"
upper(c)
int c;
{
        if (c >= 'a' && c <= 'z')
                return c - 'a' + 'A';
        return c;
}

main()
{
        char line[80];
        int c, n, lines, words, chars, inword;
        lines = words = chars = inword = 0;
        n = 0;
        while ((c = getchar()) != -1) {
                chars++;
                if (c == ' ' || c == '\t' || c == '\n')
                        inword = 0;
                else if (!inword) {
                        inword = 1;
                        words++;
                }
                if (c == '\n') {
                        lines++;
                        while (n > 0)
                                putchar(upper(line[--n]));
                        putchar('\n');
                } else if (n < 79)
                        line[n++] = c;
        }
        printn(lines);
        putchar(' ');
        printn(words);
        putchar(' ');
        printn(chars);
        putchar(' ');
        printn(getchar());
        putchar('\n');
        return 0;
}
