/* The first program: a greeting on the console. */
main()
{
        puts("Hello, world!");
        return 0;
}
