/* Sixteen-bit values: sums and products that wrap, the constants that
   wrap, the run-time library's results for division by zero, -32768/-1
   and shift counts outside 0 to 15, unsigned bytes, comparisons of
   pointers as unsigned values, and the true value of || and && (the
   content of R15, >1000). */
#include "print.h"
char cs[4];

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
        int i, big, one, zero, m1;
        char c;
        char *p;
        big = 32767;
        one = 1;
        zero = 0;
        m1 = -1;
        show("max+1", big + 1);
        show("min-1", big + 1 - 1);
        show("200*200", 200 * 200);
        show("256*256", 256 * 256);
        show("-min", -(big + 1));
        show("lit", 32768);
        show("lit", 65535);
        show("lit", 65536);
        show("lit", 40000);
        show("hex", 0xFFFF);
        show("hex", 0x8000);
        show("hex", 0x12345);   /* cut to its first six characters */
        show("min/-1", (big + 1) / m1);
        show("min%-1", (big + 1) % m1);
        show("7/0", 7 / zero);
        show("7%0", 7 % zero);
        show("-7%0", -7 % zero);
        show("min/0", (big + 1) / zero);
        show("1<<15", one << 15);
        show("1<<16", one << 16);
        show("3<<20", 3 << 20);
        show("3<<-1", 3 << m1);
        show("max<<1", big << 1);
        show("-5>>16", -5 >> 16);
        show("5>>16", 5 >> 16);
        show("-5>>-1", -5 >> m1);
        show("min>>15", (big + 1) >> 15);
        show("min>>1", (big + 1) >> 1);
        show("x>>0", -9 >> zero);
        show("x<<0", -9 << zero);
        c = 255;
        show("c", c);
        c++;
        show("c++", c);
        c--;
        show("c--", c);
        c = 300;
        show("c=300", c);
        c = -1;
        show("c=-1", c);
        show("c>100", c > 100);
        cs[1] = 255;
        cs[1]++;
        show("cs++", cs[1]);
        --cs[2];
        show("--cs", cs[2]);
        p = 40000;
        show("p>1000", p > 1000);
        show("p<1000", p < 1000);
        show("p>=p", p >= p);
        show("p<=0", p <= 0);
        i = 40000;
        show("i>1000", i > 1000);
        show("i<1000", i < 1000);
        show("-1==65535", m1 == 65535);
        show("||", one || zero);
        show("&&", 2 && 3);
        show("||0", zero || zero);
        show("&&0", one && zero);
        return 0;
}
