/* Prefix and postfix ++ and -- on int and char variables, global and
   local, on array elements, through pointers, and on the pointers
   themselves (an int pointer steps by one element). */
int gi;
char gc;
int garr[4];
char gstr[] = "mmmm";

/* Recursion on n / 10 puts out the higher digits before this call's own digit, so 102 prints 1,
   then 0, then 2. The sign is handled first so that the remainder added to '0' is a digit from 0
   to 9. */
printn(n)
int n;
{
        if (n < 0) {
                putchar('-');
                n = -n;
        }
        if (n >= 10)
                printn(n / 10);
        putchar(n % 10 + '0');
}

space(n)
int n;
{
        printn(n);
        putchar(' ');
}

main()
{
        int i, x;
        char c;
        int *ip;
        char *cp;
        int larr[3];
        gi = 10;
        /* Postfix passes the old value and prefix the new one: the six calls print 10 11 12 12 10
           10. */
        space(gi++);
        space(gi);
        space(++gi);
        space(gi--);
        space(--gi);
        space(gi);
        putchar('\n');
        i = -1;
        /* The same steps across zero print -1 0 2 2 0 -1. */
        space(i++);
        space(i++);
        space(++i);
        space(i--);
        space(--i);
        space(--i);
        putchar('\n');
        gc = 'a';
        /* From 'a' the five calls print abcca, and from 'x' the local char gives xzzxx. */
        putchar(gc++);
        putchar(gc);
        putchar(++gc);
        putchar(gc--);
        putchar(--gc);
        c = 'x';
        putchar(c++);
        putchar(++c);
        putchar(c--);
        putchar(--c);
        putchar(c);
        putchar('\n');
        gc = 0;
        gc++;
        space(gc);
        /* 127 still fits a signed char, so the result is the same whether char is signed or not. */
        c = 126;
        c++;
        space(c);
        c = 1;
        c--;
        space(c);
        putchar('\n');
        garr[1] = 5;
        /* Prints 5 7 7 5, leaving the element as it began. */
        space(garr[1]++);
        space(++garr[1]);
        space(garr[1]--);
        space(--garr[1]);
        larr[2] = 100;
        larr[2]++;
        ++larr[2];
        space(larr[2]);
        putchar('\n');
        /* Two letters go up and two go down, so mmmm becomes nnll. */
        gstr[0]++;
        ++gstr[1];
        gstr[2]--;
        --gstr[3];
        puts(gstr);
        cp = gstr;
        /* *cp++ reads gstr[0] and moves the pointer, while (*cp)++ and ++*cp leave it on gstr[1]
           and change that letter from n to p. */
        x = *cp++;
        putchar(x);
        putchar(*cp);
        (*cp)++;
        putchar(*cp);
        ++*cp;
        putchar(*cp);
        putchar(*++cp);
        putchar(*cp--);
        putchar(*cp);
        --*cp;
        putchar(*cp);
        putchar('\n');
        garr[0] = 1;
        garr[1] = 2;
        garr[2] = 3;
        garr[3] = 4;
        ip = garr;
        /* *ip++ and *ip-- read before moving, *++ip after, which prints 1 2 3 3 2 and leaves ip on
           garr[1]. */
        space(*ip++);
        space(*ip);
        space(*++ip);
        space(*ip--);
        space(*ip);
        (*ip)++;
        space(garr[1]);
        ++*ip;
        space(garr[1]);
        (*ip)--;
        space(garr[1]);
        ip = ip + 2;
        space(*ip);
        space(ip - garr);
        /* ip now stands one past the last element; it is only subtracted there, giving 4, and not
           read. */
        ip++;
        space(ip - garr);
        --ip;
        space(ip - garr);
        putchar('\n');
        x = 0;
        /* The upward loop adds 10 and the downward one, which ends when i reaches zero, adds 15,
           for 25. */
        for (i = 0; i < 5; ++i)
                x = x + i;
        for (i = 5; i; i--)
                x = x + i;
        space(x);
        i = 3;
        x = i++ * 10;
        space(x);
        space(i);
        x = --i * 10;
        space(x);
        space(i);
        putchar('\n');
        return 0;
}
