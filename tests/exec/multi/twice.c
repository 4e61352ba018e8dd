/* Defines twice and base for main.c, and exports them. */
entry twice, base;
int base = 20;

twice(n)
int n;
{
        return n * 2 + 1;
}
