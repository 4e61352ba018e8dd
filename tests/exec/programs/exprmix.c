/* Expression mixes: evaluation order of side effects where C fixes it
   (&&, ||, ?:, comma, calls before their use), precedence, nested ?:,
   short-circuit chains with assignments, steps on array elements and
   through pointers, and pointer arithmetic on char and int. */
#include "print.h"
/* Evaluates dense expressions and prints their values together with the order of their side
   effects. sides calls tr inside operands, so the trace lists exactly the operands that were
   evaluated, and dumptr prints and empties it after each group. prec and chains print plain
   values, while steps checks increments on elements, pointers and globals. steps changes ga, which
   sides reads, so main must run sides first. */
int trace[40];
int ntrace;
int ga[6] = {3, 1, 4, 1, 5, 9};
char gs[] = "kestrel";
int gx, gy, gz;

/* records its argument in the trace and returns it */
tr(v)
int v;
{
        /* Nothing here checks the index, so a group may record at most 40 values before dumptr
           resets ntrace. */
        trace[ntrace++] = v;
        return v;
}

dumptr()
{
        int i;
        putchar('[');
        for (i = 0; i < ntrace; i++)
                space(trace[i]);
        putchar(']');
        nl();
        ntrace = 0;
}

/* truth of a value as 1 or 0 */
tv(v)
int v;
{
        return !!v;
}

prec()
{
        int a, b, c, d;
        a = 7; b = 3; c = -5; d = 12;
        /* Division and remainder share one level and group from the left: 12 / 3 % 7 is 4, so the
           result is 7 - 15 - 4 = -12. */
        space(a + b * c - d / b % a);
        space(a - b - c - d);
        space(a * b / 2 * c);
        space(-a * -b);
        space(~a & d | b ^ c);
        /* The shift binds looser than the sum, so this is 7 << 3 = 56. */
        space(a << 2 + 1);
        space(d >> 1 >> 1);
        /* Equality binds tighter than &, so this is 7 & 1 = 1, while the next line compares 7 & 3
           with 3. */
        space(a & b == 3);
        space((a & b) == 3);
        space(a < b == c < d);
        space(a != b > c);
        space(!a + !!b + !c * 5);
        space(-(a - d) * (c + b) % 7);
        space(a | b & c ^ d);
        space(~c + ~~d - ~-1);
        /* Division truncates toward zero and a remainder takes the dividend's sign: 2 + -2 + -2 =
           -2. */
        space(d % -5 + -d % 5 + c / 2);
        nl();
        space(tv(a > b && c < d || 0));
        space(tv(a < b || c > d || d == 12));
        space(tv(a && !b || c && d));
        space(tv(!(a > b) && 1));
        space(a > b ? c > d ? 1 : 2 : 3);
        space(a < b ? 10 : c < d ? 20 : 30);
        space(a == 7 ? b == 3 ? c == -5 ? 100 : 99 : 98 : 97);
        space((a > b ? a : b) + (c > d ? c : d) * 2);
        space(a ? b ? c ? 1 : 2 : 3 : 4);
        space(0 ? 1 : 0 ? 2 : 0 ? 3 : 4);
        nl();
}

sides()
{
        int a, b, c, i;
        int *p;
        a = 0; b = 0; c = 0;
        /* && and || stop at the first operand that decides */
        if (tr(1) && tr(0) && tr(2))
                tr(99);
        if (tr(0) || tr(3) || tr(4))
                tr(98);
        if ((a = tr(5)) || (b = tr(6)))
                tr(a + b);
        if ((a = tr(0)) && (b = tr(7)))
                tr(97);
        /* The trace reads 1 0 0 3 98 5 5 0; the missing 2, 4, 6 and 7 are the operands that were
           skipped. */
        dumptr();
        space(a); space(b); nl();
        /* the comma evaluates left to right and yields its last */
        i = (tr(1), tr(2), tr(3));
        tr(i);
        for (a = 0, b = 10; a < b; a++, b--)
                tr(b - a);
        dumptr();
        /* ?: evaluates only the branch it chooses */
        a = 5;
        b = a > 3 ? tr(11) : tr(12);
        c = a > 9 ? tr(13) : tr(14);
        tr(b + c);
        a = tr(1) ? tr(2) ? tr(3) : tr(4) : tr(5);
        a = tr(0) ? tr(6) : tr(0) ? tr(7) : tr(8);
        dumptr();
        /* assignments inside chains and conditions */
        a = b = c = 4;
        /* Just the first tr hangs on the if. a becomes 0 and b becomes 5, which settles the
           condition, so c stays 4 and the trace gets 0 5 4. */
        if ((a = a - 4) == 0 && (b = b + 1) > 4 || (c = 100))
                tr(a); tr(b); tr(c);
        i = 0;
        while ((a = ga[i++]) != 9 && i < 6)
                tr(a);
        tr(i);
        dumptr();
        /* steps inside chains happen only when reached */
        i = 0; a = 0;
        /* i++ yields 0 and leaves 1, then ++i yields 2 and ends the chain, so the third step never
           runs. */
        if (i++ || ++i || ++i) tr(i);
        if (a-- && a--) tr(50); else tr(a);
        tr(i); tr(a);
        p = ga;
        /* The second comparison fails (1 is not 2), but its p++ has already happened, so p - ga is
           2. */
        if (*p++ == 3 && *p++ == 2 && *p++ == 4)
                tr(60);
        tr(p - ga);
        dumptr();
}

steps()
{
        int a[5], i, *p, *q, x;
        char s[8], *cp;
        for (i = 0; i < 5; i++)
                a[i] = i * 10;
        i = 1;
        /* The index steps as well as the element: x gets the old a[1], 10, while i becomes 2 and
           a[1] becomes 11. */
        x = a[i++]++;
        space(x); space(i); space(a[1]);
        x = ++a[i++];
        space(x); space(i); space(a[2]);
        x = a[--i]--;
        space(x); space(i); space(a[2]);
        x = --a[++i];
        space(x); space(i); space(a[3]);
        nl();
        p = a;
        x = *p++;
        space(x); space(p - a);
        x = *++p;
        space(x); space(p - a);
        x = ++*p;
        space(x); space(a[2]);
        /* The parentheses step the element and leave p in place; *p-- below reads the element and
           then moves p. */
        x = (*p)++;
        space(x); space(a[2]);
        x = --*p;
        space(x); space(a[2]);
        x = *p--;
        space(x); space(p - a);
        q = p + 3;
        space(q - p); space(p - q); space(*q); space(q[-2]); space(*(q - 1));
        space(p < q); space(p >= q); space(q == p + 3); space(p != q);
        nl();
        cp = s;
        *cp++ = 'a';
        *cp++ = 'b';
        *cp = 'c';
        ++*cp;
        (*cp)++;
        cp[1] = 'z';
        cp[2] = 0;
        s[0]++;
        ++s[1];
        --cp[1];
        puts(s);
        cp = s + 4;
        /* Stepping down before each read starts at s[3], just below the terminator, and prints
           bcey backwards. */
        while (--cp >= s)
                putchar(*cp);
        nl();
        cp = gs;
        while (*cp) {
                *cp = *cp - 32;
                cp++;
        }
        puts(gs);
        cp = gs + 2;
        space(*cp--); space(*cp++); space(*++cp); space(*--cp); space(cp - gs);
        nl();
        gx = 5; gy = 10;
        gz = gx++ + gy--;
        space(gx); space(gy); space(gz);
        gz = ++gx * --gy;
        space(gx); space(gy); space(gz);
        /* Negation applies to the old values 7 and 8, giving -7 + 8 = 1; gx and gy end at 8 and 7. */
        gz = -gx++ - -gy--;
        space(gx); space(gy); space(gz);
        ga[gx - 6]++;
        /* ga[0] is 3, so ga[3] drops to 0, and the next line, with index 1 + 2, raises it back to
           1. */
        ga[ga[0]]--;
        ++ga[ga[1] + 2];
        for (i = 0; i < 6; i++)
                space(ga[i]);
        nl();
}

chains()
{
        int a, b, n, hits;
        hits = 0;
        for (n = -3; n <= 3; n++) {
                a = n > 0 && n % 2 || n < -2;
                b = !(n == 0 || n == 1) && (n & 1);
                space(tv(a)); space(tv(b));
                if (!a && !b)
                        hits = hits + 1;
                /* Agreement adds 10, and both false adds 1 more. n = -3 and 3 add 10 each, while
                   -2, 0 and 2 add 11 each, so hits ends at 53. */
                if (a && b || !a && !b)
                        hits = hits + 10;
        }
        space(hits);
        nl();
        a = 3; b = 0;
        space(tv(a || b && 0));
        space(tv((a || b) && 0));
        space(tv(b || a > 2 && a < 4));
        space(tv(a & 1 && b | 2));
        space(tv(a | b || 0));
        space(!(a && b) == !!(!a || !b));
        space(!(a || b) == !!(!a && !b));
        nl();
}

main()
{
        prec();
        sides();
        steps();
        chains();
        return 0;
}
