/* bubble sort of a global array */
int a[5];
sort(n)
int n;
{
    int i, j, t;
    for (i = 0; i < n; i++)
        for (j = n - 1; j > i; j--)
            if (a[j - 1] > a[j]) {
                t = a[j];
                a[j] = a[j - 1];
                a[j - 1] = t;
            }
}
main()
{
    sort(5);
}
