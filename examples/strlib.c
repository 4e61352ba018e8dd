/* A string library written in the language itself: strlen, strcpy,
   strcat, strcmp, strrev (reverse in place), strpos (find a
   character), atoi and itoa.  kestrel has no C library beyond the
   console routines, so a program brings its own.  main() tries each
   routine and prints what it returned.

   Run:  kestrel-run examples/strlib.c */

#define SQUOTE  39      /* the single quote: a backslash does not keep
                           a quote from ending its literal */
#define DQUOTE  '"'

/* strlen: the number of characters before the terminating 0 */
strlen(s)
char *s;
{
        int n;
        n = 0;
        while (*s++)
                n++;
        return n;
}

/* strcpy: copies s, with its terminating 0, to d.  The value of an
   assignment is the value assigned, so the loop stops after the 0. */
strcpy(d, s)
char *d, *s;
{
        while (*d++ = *s++)
                ;
}

/* strcat: appends s to the string in d.  A char pointer plus an int
   steps by bytes; an int pointer would step by words. */
strcat(d, s)
char *d, *s;
{
        strcpy(d + strlen(d), s);
}

/* strcmp: 0 when a and b are equal; otherwise the difference of the
   first two characters that differ, so negative when a sorts first.
   A char is zero-extended: characters 128 to 255 sort after ASCII. */
strcmp(a, b)
char *a, *b;
{
        while (*a == *b) {
                if (*a == 0)
                        return 0;
                a++;
                b++;
        }
        return *a - *b;
}

/* strrev: reverses s in place.  Pointers compare as unsigned numbers,
   as addresses must: the stack, where local arrays live, lies at the
   top of memory, above the largest int. */
strrev(s)
char *s;
{
        char *e;
        int c;
        e = s + strlen(s) - 1;
        while (s < e) {
                c = *s;
                *s++ = *e;
                *e-- = c;
        }
}

/* strpos: the position of the first c in s, or -1 */
strpos(s, c)
char *s;
int c;
{
        int i;
        for (i = 0; s[i]; i++)
                if (s[i] == c)
                        return i;
        return -1;
}

/* atoi: the value of the decimal number at the start of s, after any
   blanks and an optional sign.  The digits are gathered as a negative
   number: every int is 16 bits, and -32768 has no positive
   counterpart. */
atoi(s)
char *s;
{
        int n, neg;
        while (*s == ' ' || *s == '\t')
                s++;
        neg = 0;
        if (*s == '-') {
                neg = 1;
                s++;
        } else if (*s == '+')
                s++;
        n = 0;
        while (*s >= '0' && *s <= '9')
                n = n * 10 - (*s++ - '0');
        return neg ? n : -n;
}

/* itoa: writes n in decimal into s, with a '-' when it is negative.
   As in atoi the digits come from the negative of n, where the
   remainder of a division takes the sign of the dividend (-7 % 10 is
   -7); they are written last digit first, then put in order. */
itoa(n, s)
int n;
char *s;
{
        char *p;
        int neg;
        neg = n < 0;
        if (!neg)
                n = -n;
        p = s;
        do {
                *p++ = '0' - n % 10;
                n = n / 10;
        } while (n);
        if (neg)
                *p++ = '-';
        *p = 0;
        strrev(s);
}

/* prints: writes s without a newline */
prints(s)
char *s;
{
        while (*s)
                putchar(*s++);
}

/* quote: writes s between double quotes */
quote(s)
char *s;
{
        putchar(DQUOTE);
        prints(s);
        putchar(DQUOTE);
}

/* putint: writes n in decimal, through itoa */
putint(n)
int n;
{
        char buf[8];
        itoa(n, buf);
        prints(buf);
}

/* The test values.  Global arrays of pointers may be initialised with
   strings; an int array takes negative constants too. */
char *word[] = {"kestrel", "", "a b c"};
char *revs[] = {"stressed", "ab", "a", ""};
char *cmpa[] = {"apple", "apple", "pear", "Zebra", ""};
char *cmpb[] = {"apple", "apples", "peach", "apple", ""};
char *nums[] = {"42", "  -17", "+5", "32767", "-32768", "12abc", "abc"};
int ints[] = {0, 7, -7, 1000, 32767, -32768};

main()
{
        char buf[40], num[8];
        int i, n, bad;

        for (i = 0; i < 3; i++) {
                prints("strlen(");
                quote(word[i]);
                prints(") = ");
                putint(strlen(word[i]));
                putchar('\n');
        }

        strcpy(buf, "one");
        prints("strcpy gives ");
        quote(buf);
        putchar('\n');
        strcat(buf, ", two");
        strcat(buf, "");
        strcat(buf, ", three");
        prints("strcat gives ");
        quote(buf);
        prints(", length ");
        putint(strlen(buf));
        putchar('\n');

        for (i = 0; i < 4; i++) {
                strcpy(buf, revs[i]);
                strrev(buf);
                prints("strrev(");
                quote(revs[i]);
                prints(") = ");
                quote(buf);
                putchar('\n');
        }

        for (i = 0; i < 5; i++) {
                prints("strcmp(");
                quote(cmpa[i]);
                prints(", ");
                quote(cmpb[i]);
                prints(") = ");
                putint(strcmp(cmpa[i], cmpb[i]));
                putchar('\n');
        }

        for (i = 0; i < 2; i++) {
                n = i ? 'z' : 'r';
                prints("strpos(");
                quote("kestrel");
                prints(", ");
                putchar(SQUOTE);
                putchar(n);
                putchar(SQUOTE);
                prints(") = ");
                putint(strpos("kestrel", n));
                putchar('\n');
        }

        for (i = 0; i < 7; i++) {
                prints("atoi(");
                quote(nums[i]);
                prints(") = ");
                putint(atoi(nums[i]));
                putchar('\n');
        }

        for (i = 0; i < 6; i++) {
                itoa(ints[i], num);
                prints("itoa(");
                putint(ints[i]);
                prints(") = ");
                quote(num);
                putchar('\n');
        }

        /* Every seventh number from -32768 up: itoa and atoi must
           give back the number.  The loop stops at 32766, before i
           could pass 32767 and wrap round to negative numbers. */
        n = bad = 0;
        for (i = -32768; i < 32761; i = i + 7) {
                itoa(i, num);
                if (atoi(num) != i)
                        bad++;
                n++;
        }
        prints("itoa and atoi agree on ");
        putint(n - bad);
        prints(" of ");
        putint(n);
        puts(" numbers");
        return 0;
}
