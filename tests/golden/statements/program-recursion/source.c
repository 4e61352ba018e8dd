/* Direct and mutual recursion: fact(5) is 120, even(4) is 1, so main returns 121. */
fact(n)
int n;
{
    if (n < 2) return 1;
    return n * fact(n - 1);
}
even(n)
int n;
{
    if (n == 0) return 1;
    return odd(n - 1);
}
odd(n)
int n;
{
    if (n == 0) return 0;
    else return even(n - 1);
}
main()
{
    return fact(5) + even(4);
}
