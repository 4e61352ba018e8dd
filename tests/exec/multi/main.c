/* A program in three sources, run by kestrel-run: twice.c and vsum.s define what it
   uses, and it exports square, which vsum calls back. */
#include "defs.h"
extern twice(), vsum();
extern int base;
entry square;

int data[] = {1, 2, 3, 4};

square(x)
int x;
{
        return x * x;
}

main()
{
        int s;
        s = vsum(data, 4);
        putchar('0' + s / 10);
        putchar('0' + s % 10);
        putchar('\n');
        return twice(base) + OFFSET;
}
