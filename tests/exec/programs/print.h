/* The printing helpers of the execution programs, which include this file: a
   number in decimal (-32768 too), a number and a blank, the end of a line. */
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

space(n)
int n;
{
        printn(n);
        putchar(' ');
}

nl()
{
        putchar('\n');
}
