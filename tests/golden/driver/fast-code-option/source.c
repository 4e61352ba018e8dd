/* -f: a loop over a local, a compare that only decides a jump, a global
   added to, a call whose argument is pushed */
int total;

main()
{
        int i;
        for (i = 0; i < 5; i++)
                total = total + i;
        putchar('0' + total);
        return 0;
}
