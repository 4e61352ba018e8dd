/* Copies "hi" with its closing zero into a local, then returns its length, 2. */
strlen(s)
char *s;
{
    int n;
    n = 0;
    while (*s++) n++;
    return n;
}
strcpy(d, s)
char *d, *s;
{
    while (*d++ = *s++) ;
}
main()
{
    char buf[6];
    strcpy(buf, "hi");
    return strlen(buf);
}
