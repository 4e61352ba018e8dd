/* Stack frames: local scalars, char locals, odd-sized char arrays,
   local 2-D arrays and arrays of pointers, blocks with their own locals
   at several depths, big frames, chained assignments into mixed
   targets, and expressions that read locals while the stack holds
   pushed operands and arguments. */
int g1, g2;
char gc;

printn(n)
int n;
{
        if (n < 0) {
                putchar('-');
                if (n < -9)
                        printn(-(n / 10));
                putchar('0' - n % 10);
                return;
        }
        if (n > 9)
                printn(n / 10);
        putchar('0' + n % 10);
}

pn(n)
int n;
{
        printn(n);
        putchar(' ');
}

nl()
{
        putchar('\n');
}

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
        for (i = 199; i >= 0; i = i - 3)
                s = s + huge[i];
        pn(s); pn(c); pn(odd[0] + odd[6]);
        huge[199] = add3(huge[1], huge[100], huge[198]);
        pn(huge[199]);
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
        pn(a); pn(b);
        a = b--;
        pn(a); pn(b);
        s[0] = a; s[1] = b; s[2] = a + b - 'A'; s[3] = '\n'; s[4] = 0;
        for (i = 0; i < 3; i++)
                s[i]++;
        --s[2];
        puts(s);
        gc = 'm';
        gc++;
        --gc;
        ++gc;
        pn(gc);
        a = gc = b = 'q';
        pn(a); pn(gc); pn(b);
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
                        pn(add3(e, c[1], add3(a, b, d[1] - d[0])));
                        if (n > 0) {
                                int f;
                                f = depth(n - 1);
                                pn(f + e);
                        }
                        pn(e * 10 + d[0] - 'x');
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
        x = y = v[0] = *p = p[1] = 7;
        pn(x); pn(y); pn(v[0]); pn(v[1]); pn(v[2]);
        c = cs[0] = *cp = cp[-1] = 'k';
        pn(c); pn(cs[0]); pn(cs[1]); pn(cs[2]);
        g1 = g2 = x + (y = 3) * (v[3] = 2);
        pn(g1); pn(g2); pn(y); pn(v[3]);
        for (i = 0; i < 2; i++)
                for (j = 0; j < 3; j++)
                        m[i][j] = (i + 1) * (j + 2);
        pn(m[0][0] + m[1][2] * m[0][1]);
        p = &m[1][0];
        pn(*p); pn(p[2]); pn(*(p - 1));
        x = m[1][1] = m[0][2] = m[1][0] + 10;
        pn(x); pn(m[1][1]); pn(m[0][2]);
        i = 0;
        v[i++] = 9;
        v[i] = i * 8;
        pn(v[0]); pn(v[1]); pn(i);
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
        pn(*u[0] + *u[1]);
        *u[1] = 20;
        pn(b);
        s = t[1];
        pn(s[1]);
        nl();
}

edges()
{
        int a, b, c;
        a = -32767 - 1;
        b = 32767;
        c = -30000;
        pn(a < b); pn(b > a); pn(c < 30000); pn(30000 > c);
        pn(a <= a); pn(b >= b); pn(a < 0); pn(b < 0);
        pn(c <= -30001); pn(20000 < -20000); pn(-20000 > 20000);
        pn(a == -32768); pn(a != b);
        pn(a / 256); pn(a % 256); pn(b / -256); pn(-b % 1000);
        pn(a >> 15); pn(b >> 14);
        pn(a + b); pn(a + 1 == -b);
        nl();
}

main()
{
        pn(big());
        nl();
        chars();
        pn(depth(3));
        nl();
        assigns();
        ptrs();
        edges();
        return 0;
}
