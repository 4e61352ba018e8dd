/* A compile error: kestrel reports it, and kestrel-run shows the report and runs nothing. */
main()
{
        int x;
        x = (1 + ;
        puts("not reached");
        return 0;
}
