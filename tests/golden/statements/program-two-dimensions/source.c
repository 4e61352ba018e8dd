/* fill stores i * j in each element, so get(2, 3) then returns 6. */
int m[3][4];
fill()
{
    int i, j;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            m[i][j] = i * j;
}
get(i, j)
int i, j;
{
    return m[i][j];
}
