/* Strings: literals and their escapes, char arrays, and the usual
   routines written over char pointers. */
char greet[] = "hello";
char buf[40];
char *msg = "a\tb\\c";

slen(s)
char *s;
{
        int n;
        n = 0;
        while (*s++)
                n++;
        return n;
}

/* The assignment's value is the loop test, so the terminating zero is copied before the loop
   stops. d needs room for it. */
scopy(d, s)
char *d, *s;
{
        while (*d++ = *s++)
                ;
}

scat(d, s)
char *d, *s;
{
        while (*d)
                d++;
        /* d now stands on the terminating zero, which the first copied letter overwrites. */
        scopy(d, s);
}

scmp(a, b)
char *a, *b;
{
        while (*a == *b) {
                /* Equal letters that are both zero mean both strings ended together. A shorter
                   string differs at its zero: ab against abc gives a negative result. */
                if (*a == 0)
                        return 0;
                a++;
                b++;
        }
        return *a - *b;
}

srev(s)
char *s;
{
        char *e;
        int t;
        e = s + slen(s) - 1;
        /* The pointers close in from both ends, and a middle letter of an odd length stays put. */
        while (s < e) {
                t = *s;
                *s++ = *e;
                *e-- = t;
        }
}

/* writes n in decimal into s; returns the end */
itoa(n, s)
int n;
char *s;
{
        char tmp[8];
        int i;
        i = 0;
        /* The digits come out lowest first, so 31000 is stored as 00013 and copied backwards
           below. Testing at the bottom lets zero still yield one digit. n must not be negative. */
        do {
                tmp[i++] = '0' + n % 10;
                n = n / 10;
        } while (n);
        while (i)
                *s++ = tmp[--i];
        *s = 0;
}

sign(n)
int n;
{
        if (n < 0) return '<';
        if (n > 0) return '>';
        return '=';
}

main()
{
        char word[12];
        char *p;
        puts(greet);
        puts(msg);
        itoa(slen(greet), word);
        puts(word);
        itoa(slen(""), word);
        puts(word);
        scopy(buf, greet);
        scat(buf, ", ");
        scat(buf, "world");
        puts(buf);
        itoa(slen(buf), word);
        puts(word);
        srev(buf);
        puts(buf);
        /* sign reduces each difference to one character, and the five print <>=<=. */
        putchar(sign(scmp("abc", "abd")));
        putchar(sign(scmp("abd", "abc")));
        putchar(sign(scmp("abc", "abc")));
        putchar(sign(scmp("ab", "abc")));
        putchar(sign(scmp("", "")));
        putchar('\n');
        itoa(31000, word);
        puts(word);
        scopy(word, "xyz");
        word[1] = 'Y';
        puts(word);
        p = "literal";
        putchar(p[3]);
        /* Adding 1 to a literal moves its address past the first letter, so t is printed. */
        p = "other" + 1;
        putchar(*p);
        putchar('\n');
        /* The escapes are octal: 101 is 65, the letter A, and 060 is 48, the digit 0. */
        putchar('\101');
        putchar('\\');
        putchar('\060');
        putchar('\n');
        puts("tab\there, octal \101\102\103");
        puts("");
        puts("end");
        return 0;
}
