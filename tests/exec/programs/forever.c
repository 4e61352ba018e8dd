/* A program that never ends: the instruction limit stops it. */
main()
{
        int n;
        n = 0;
        while (1)
                n++;
}
