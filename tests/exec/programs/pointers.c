/* char and int pointers: indirection, arithmetic, differences, steps,
   stores through them and pointers into arrays. */
#include "print.h"
char str[] = "abcdef";
int nums[] = {10, 20, 30, 40, 50};

main()
{
        char *p, *q;
        int *ip, *iq;
        int i, x;
        p = str;
        while (*p)
                putchar(*p++);
        putchar('\n');
        /* Starts on the last letter, not on the terminating zero, and prints fedcba. */
        p = str + 5;
        for (i = 0; i < 6; i++)
                putchar(*p--);
        putchar('\n');
        q = str;
        p = str + 4;
        /* Differences are signed, 4 and -4. The three letters after them go through space and so
           appear as character codes. */
        space(p - q);
        space(q - p);
        space(*(q + 2));
        space(p[1]);
        space(q[0]);
        ip = nums;
        iq = nums + 3;
        /* The difference counts elements, not bytes: 3 and -3. A negative subscript reads
           backwards, so iq[-1] is 30. */
        space(iq - ip);
        space(ip - iq);
        space(*iq);
        space(*(ip + 2));
        space(ip[4]);
        space(iq[-1]);
        putchar('\n');
        ip++;
        space(*ip);
        ++ip;
        space(*ip);
        ip--;
        space(*ip);
        ip = &nums[4];
        space(*ip);
        ip = ip - 2;
        space(*ip);
        *ip = 99;
        space(nums[2]);
        (*ip)++;
        space(nums[2]);
        ++*ip;
        space(nums[2]);
        /* Reads 101 from nums[2] before stepping to 40; the prefix decrement below steps back
           first and reads 101 again. */
        x = *ip++;
        space(x);
        space(*ip);
        x = *--ip;
        space(x);
        putchar('\n');
        p = str;
        *p = 'A';
        p[2] = 'C';
        *(p + 4) = 'E';
        q = p + 1;
        *q++ = 'B';
        *q = *q - 'a' + 'A';
        puts(str);
        /* Only the fourth letter changes, from d to e. */
        p = &str[3];
        *p = *p + 1;
        puts(str);
        ip = &x;
        *ip = 1234;
        space(x);
        /* Both pointers hold the address of x, so the store through iq makes x 1235. */
        iq = ip;
        *iq = *ip + 1;
        space(x);
        putchar('\n');
        return 0;
}
