/* The sieve of Eratosthenes.  A table of flags is crossed out at the
   multiples of each prime; then the program prints the primes below
   1000, ten to a line, how many primes lie below each power of ten
   and below the size of the table, and the largest of them.  There is
   no printf: putnum() writes a number right-aligned in a field.

   Run:  kestrel-run examples/sieve.c */

#define LIMIT   30000   /* the table covers the numbers 0 to 29999 */
#define NBOUND  5

/* comp[n] is 1 once n is known to be composite.  kestrel reserves a
   global without an initialiser with BSS, and what that space holds
   at the start is up to the loader (kestrel-run's simulator clears
   all memory), so sieve() clears the table itself. */
char comp[LIMIT];

/* The bounds of the counts.  A loop with n = n * 10 would not do: every
   value is 16 bits, so 10000 * 10 wraps round to -31072, which is
   below 10000 again. */
int bound[NBOUND] = {10, 100, 1000, 10000, LIMIT};

/* prints: writes the string s without a newline */
prints(s)
char *s;
{
        while (*s)
                putchar(*s++);
}

/* putnum: writes n (not negative) in decimal, right-aligned in a field
   of w characters; a number wider than the field is written whole */
putnum(n, w)
int n, w;
{
        char buf[6];            /* 32767, the largest int, has 5 digits */
        int i;
        i = 0;
        do {
                buf[i++] = n % 10 + '0';
                n = n / 10;
        } while (n);
        while (w-- > i)
                putchar(' ');
        while (i)
                putchar(buf[--i]);
}

/* sieve: marks every composite number below LIMIT.  The multiples of
   a prime p are crossed out from p * p on, since each smaller one has
   a smaller prime factor.  The largest int is 32767: p * p stays at
   most 174 * 174 = 30276 and m + p below LIMIT + 174, so nothing
   wraps. */
sieve()
{
        int p, m;
        for (m = 2; m < LIMIT; m++)
                comp[m] = 0;
        comp[0] = comp[1] = 1;
        for (p = 2; p * p < LIMIT; p++)
                if (!comp[p])
                        for (m = p * p; m < LIMIT; m = m + p)
                                comp[m] = 1;
}

/* count: the number of primes below n */
count(n)
int n;
{
        int i, k;
        k = 0;
        for (i = 2; i < n; i++)
                if (!comp[i])
                        k++;
        return k;
}

main()
{
        int n, k;
        sieve();
        puts("The primes below 1000:");
        k = 0;
        for (n = 2; n < 1000; n++)
                if (!comp[n]) {
                        putnum(n, 5);
                        if (++k % 10 == 0)
                                putchar('\n');
                }
        if (k % 10 != 0)
                putchar('\n');      /* end the last, shorter line */
        for (k = 0; k < NBOUND; k++) {
                prints("Primes below ");
                putnum(bound[k], 5);
                prints(": ");
                putnum(count(bound[k]), 4);
                putchar('\n');
        }
        for (n = LIMIT - 1; comp[n]; n--)
                ;
        prints("The largest prime below ");
        putnum(LIMIT, 1);
        prints(" is ");
        putnum(n, 1);
        puts(".");
        return 0;
}
