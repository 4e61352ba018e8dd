/* Global data and names: initialisers of every form (decimal, negative,
   hexadecimal and character scalars, arrays filled, partly filled and
   unsized, 2-D arrays, char arrays from strings, string pointers, arrays
   of pointers partly initialised, unsized globals that become pointers,
   several declarators with initialisers in one declaration), char data
   of odd sizes followed by words; names that are register names,
   mnemonics or routine names to the assembler, underscores, long names;
   macros, conditional text, comments between tokens, and literal pools
   of many and long strings. */
#include "print.h"
#define LIMIT 12
#define TWICE LIMIT + LIMIT
#define NEWLINE '\n'
#ifdef LIMIT
#define HAVE 1
#else
#define HAVE 0
#endif
#ifndef HAVE
int missing = undefined_name;
#endif
int r8 = 8, r10[3] = {10, 11, 12}, r15;
char r1 = 'r';
int mov, li = 5, data = 6, bss = 7, end = 8, start = 9;
int _under = 3, a_b_c = 4;
int alphaone, betatwo, gammathree;
char odd1[3] = "ab";
int after1 = 1111;
char odd2 = 'o';
int after2 = 2222;
char odd3[5];
int after3[2] = {3333, 4444};
int gint = 1234;
int gneg = -32768;
int ghex = 0x7ABC;
int gchr = 'Z';
char cval = 'k';
char cnum = 100;
int unset;
char cunset;
int full[4] = {10, -20, 0x30, 'd'};
int part[6] = {1, 2};
int unsz[] = {5, 4, 3, 2, 1};
int one[1] = {-7};
int mat[3][3] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
int hmat[2][4] = {11, 12, 13};
char word[] = "difference";
char pad[12] = "abc";
char chs[5] = {'v', 'w', 120, 0x79, 0};
char rows[3][4] = {"abc", "def", "ghi"};
char *msg = "pointer to a string";
char *names[4] = {"zero", "one", "two"};
char *dflt[] = {"alpha", "beta", "gamma", "delta"};
int *ip;
char *cp;
int scal = 3, sarr[3] = {7, 8, 9}, sval = -1;
char ca = 'x', cb[3] = "yz", *cc = "cc";

ps(s)
char *s;
{
        while (*s)
                putchar(*s++);
        putchar(' ');
}

sumv(v, n)
int *v;
int n;
{
        int s;
        s = 0;
        while (n--)
                s = s + *v++;
        return s;
}

/* an array of pointers as an argument */
pargs(v, n)
char *v[];
int n;
{
        char *s;
        int i;
        for (i = 0; i < n; i++) {
                s = v[i];
                putchar(s[1]);
        }
        putchar(' ');
}

b(x)
int x;
{
        return x + 1;
}

abs(x)
int x;
{
        return x < 0 ? -x : x;
}

sla(x, n)
int x, n;
{
        return x << n;
}

r9(v)
int *v;
{
        return v[0] + v[1] + v[2];
}

/* many literals in one pool; lines longer than a BYTE line */
pool(k)
int k;
{
        char *p;
        switch (k) {
        case 0: p = ""; break;
        case 1: p = "a literal longer than twelve bytes"; break;
        case 2: p = "tabs\tand\tnewlines\nin one"; break;
        case 3: p = "octal \101\102\103 and \\ slash"; break;
        default: p = "other"; break;
        }
        ps(p);
        return k;
}

main()
{
        int i, j, /* a comment inside a declaration */ n;
        space(gint); space(gneg); space(ghex); space(gchr); space(cval); space(cnum);
        space(unset); space(cunset);
        nl();
        for (i = 0; i < 4; i++)
                space(full[i]);
        for (i = 0; i < 6; i++)
                space(part[i]);
        space(sumv(unsz, 5)); space(unsz[4]); space(one[0]);
        nl();
        for (i = 0; i < 3; i++)
                for (j = 0; j < 3; j++)
                        space(mat[i][j] * (i + 1));
        for (i = 0; i < 8; i++)
                space(hmat[i / 4][i % 4]);
        space(sumv(mat, 9));
        nl();
        ps(word); space(word[0]); space(word[9]); space(word[10]);
        ps(pad); space(pad[3]); space(pad[11]);
        ps(chs);
        for (i = 0; i < 3; i++)
                ps(&rows[i][0]);
        space(rows[2][1]); space(rows[1][3]);
        nl();
        ps(msg); space(msg[8]);
        for (i = 0; i < 3; i++)
                ps(names[i]);
        space(names[3] == 0);
        for (i = 3; i >= 0; i--)
                ps(dflt[i]);
        cp = dflt[2];
        space(cp[4]);
        pargs(&dflt[1], 3);
        space(ip == 0); space(cp != 0);
        nl();
        ip = part;
        ip[2] = 33;
        *(ip + 3) = 44;
        ip = ip + 4;
        *ip = 55;
        ip[1] = 66;
        for (i = 0; i < 6; i++)
                space(part[i]);
        cp = pad + 3;
        *cp++ = 'd';
        *cp++ = 'e';
        *cp = 0;
        ps(pad);
        names[3] = word;
        ps(names[3]);
        msg = names[1];
        ps(msg);
        nl();
        space(scal); space(sarr[0]); space(sarr[2]); space(sval);
        space(ca); ps(cb); ps(cc);
        nl();
        
        mov = r8 * 2;
        r15 = r10[2] - r10[0];
        space(mov); space(r15); space(r1); space(r9(r10)); space(b(r8));
        space(li + data + bss + end + start);
        space(abs(-5) + abs(5)); space(sla(3, 4));
        space(_under * a_b_c);
        alphaone = 1; betatwo = 2; gammathree = 3;
        space(alphaone * 100 + betatwo * 10 + gammathree);
        putchar(NEWLINE);
        space(LIMIT); space(TWICE); space(TWICE * 2); space(HAVE);
        n = LIMIT /* between */ - /* tokens */ 2;
        space(n);
        putchar(NEWLINE);
        for (i = 0; i < 5; i++)
                pool(i);
        putchar(NEWLINE);
        ps(odd1); space(after1); space(odd2); space(after2); space(after3[0]);
        space(after3[1]);
        for (i = 0; i < 4; i++)
                odd3[i] = 'w' + i;
        odd3[4] = 0;
        ps(odd3);
        space(after3[0]); space(after2);
        putchar(NEWLINE);
                return 0;
}
