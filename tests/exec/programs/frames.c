/* Stack frames: local scalars, char locals, odd-sized char arrays,
   local 2-D arrays and arrays of pointers, blocks with their own locals
   at several depths, big frames, chained assignments into mixed
   targets, and expressions that read locals while the stack holds
   pushed operands and arguments. */
#include "print.h"
/* Exercises locals of many sizes and checks that they keep their values across calls, inner blocks
   and nested expressions. main runs the functions one after another, and each prints values worked
   out from its own locals. Only chars and assigns touch the globals, as targets in assignment
   chains. A local stored at a wrong offset, or overwritten by a pushed operand, would alter the
   printed numbers. */
int g1, g2;
char gc;

add3(a, b, c)
int a, b, c;
{
        return a + b + c;
}

big()
{
        int huge[200], i, s;
        char odd[7], c;
        for (i = 0; i < 200; i++)
                huge[i] = i;
        for (i = 0; i < 7; i++)
                odd[i] = 'a' + i;
        c = odd[6];
        s = 0;
        /* The indexes run 199, 196, down to 1, which is 67 terms summing to 6700. */
        for (i = 199; i >= 0; i = i - 3)
                s = s + huge[i];
        space(s); space(c); space(odd[0] + odd[6]);
        huge[199] = add3(huge[1], huge[100], huge[198]);
        space(huge[199]);
        return huge[199] - c;
}

chars()
{
        char a, b, s[5];
        int i;
        a = 'A';
        b = a + 2;
        a++;
        ++b;
        space(a); space(b);
        /* b-- hands over 'D' before b drops to 'C', so the string built next starts as DCF and is
           printed as EDF after the steps. */
        a = b--;
        space(a); space(b);
        s[0] = a; s[1] = b; s[2] = a + b - 'A'; s[3] = '\n'; s[4] = 0;
        for (i = 0; i < 3; i++)
                s[i]++;
        --s[2];
        puts(s);
        gc = 'm';
        gc++;
        --gc;
        ++gc;
        space(gc);
        a = gc = b = 'q';
        space(a); space(gc); space(b);
        nl();
}

depth(n)
int n;
{
        int a;
        a = n * 2;
        {
                int b, c[3];
                b = a + 1;
                c[0] = b; c[1] = b * 2; c[2] = b * 3;
                {
                        char d[3];
                        int e;
                        d[0] = 'x'; d[1] = 'y'; d[2] = 0;
                        e = c[2] - c[0];
                        /* The inner call finishes while the outer one's arguments are being
                           gathered. With b = 2n + 1 the sum is 6b, or 42 for n = 3. */
                        space(add3(e, c[1], add3(a, b, d[1] - d[0])));
                        if (n > 0) {
                                int f;
                                /* The recursion runs with three blocks of locals live, and e and d
                                   are read again afterwards. depth(n) returns 18n + 6, so depth(3)
                                   gives 60. */
                                f = depth(n - 1);
                                space(f + e);
                        }
                        space(e * 10 + d[0] - 'x');
                }
                a = a + c[1];
        }
        {
                int z;
                z = a;
                a = z * 3;
        }
        return a;
}

assigns()
{
        int x, y, v[4], *p, m[2][3], i, j;
        char c, cs[4], *cp;
        p = &v[1];
        cp = &cs[2];
        /* The chain stores from right to left; p[1] is v[2], because p points at v[1]. */
        x = y = v[0] = *p = p[1] = 7;
        space(x); space(y); space(v[0]); space(v[1]); space(v[2]);
        c = cs[0] = *cp = cp[-1] = 'k';
        space(c); space(cs[0]); space(cs[1]); space(cs[2]);
        /* The assignments in parentheses act as operands: 7 + 3 * 2 = 13 goes to g2 and then g1. */
        g1 = g2 = x + (y = 3) * (v[3] = 2);
        space(g1); space(g2); space(y); space(v[3]);
        for (i = 0; i < 2; i++)
                for (j = 0; j < 3; j++)
                        m[i][j] = (i + 1) * (j + 2);
        space(m[0][0] + m[1][2] * m[0][1]);
        p = &m[1][0];
        /* Rows lie one after another, so p - 1 reaches m[0][2]. */
        space(*p); space(p[2]); space(*(p - 1));
        x = m[1][1] = m[0][2] = m[1][0] + 10;
        space(x); space(m[1][1]); space(m[0][2]);
        i = 0;
        v[i++] = 9;
        v[i] = i * 8;
        space(v[0]); space(v[1]); space(i);
        nl();
}

/* a local array of pointers, each subscripted */
ptrs()
{
        char *t[3], *s;
        int *u[2], a, b, i;
        t[0] = "one"; t[1] = "two"; t[2] = "six";
        a = 5; b = 9;
        u[0] = &a; u[1] = &b;
        for (i = 2; i >= 0; i--) {
                s = t[i];
                putchar(s[0]);
                putchar(s[2]);
        }
        space(*u[0] + *u[1]);
        *u[1] = 20;
        space(b);
        s = t[1];
        space(s[1]);
        nl();
}

edges()
{
        int a, b, c;
        a = -32767 - 1;
        b = 32767;
        c = -30000;
        /* These differences do not fit in 16 bits: -32768 - 32767 wraps to 1, so the sign of a
           subtraction would give the wrong order. */
        space(a < b); space(b > a); space(c < 30000); space(30000 > c);
        space(a <= a); space(b >= b); space(a < 0); space(b < 0);
        space(c <= -30001); space(20000 < -20000); space(-20000 > 20000);
        space(a == -32768); space(a != b);
        space(a / 256); space(a % 256); space(b / -256); space(-b % 1000);
        /* The right shift copies the sign bit, so a gives -1, while b >> 14 gives 1. */
        space(a >> 15); space(b >> 14);
        space(a + b); space(a + 1 == -b);
        nl();
}

main()
{
        space(big());
        nl();
        chars();
        space(depth(3));
        nl();
        assigns();
        ptrs();
        edges();
        return 0;
}
