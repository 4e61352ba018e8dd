/* One- and two-dimensional arrays, global and local, of int and char;
   arrays of pointers; arrays as arguments. A row of a two-dimensional
   array is reached as the address of its first element: one subscript
   on such an array selects an element, and two on an array of pointers
   select a pointer. */
#include "print.h"
int sq[10];
int grid[3][4];
char board[3][5];
char *names[4] = {"zero", "one", "two"};
int *rows[3];

/* sum of a row of a 4-column table */
rowsum(t, r)
int t[][4];
int r;
{
        int j, s;
        s = 0;
        for (j = 0; j < 4; j++)
                s = s + t[r][j];
        return s;
}

/* sorts n numbers in place */
sort(a, n)
int a[];
int n;
{
        int i, j, t;
        for (i = 0; i < n - 1; i++)
                for (j = 0; j < n - 1 - i; j++)
                        if (a[j] > a[j + 1]) {
                                t = a[j];
                                a[j] = a[j + 1];
                                a[j + 1] = t;
                        }
}

main()
{
        int i, j;
        int loc[8];
        int m[2][3];
        char word[6];
        for (i = 0; i < 10; i++)
                sq[i] = i * i;
        for (i = 9; i >= 0; i--)
                space(sq[i]);
        putchar('\n');
        for (i = 0; i < 3; i++)
                for (j = 0; j < 4; j++)
                        grid[i][j] = i * 10 + j;
        for (i = 0; i < 3; i++)
                space(rowsum(grid, i));
        space(grid[2][3]);
        space(grid[1][0] + grid[0][1]);
        putchar('\n');
        for (i = 0; i < 3; i++) {
                for (j = 0; j < 4; j++)
                        board[i][j] = 'a' + i * 4 + j;
                board[i][4] = 0;
        }
        for (i = 0; i < 3; i++)
                puts(&board[i][0]);
        for (i = 0; i < 8; i++)
                loc[i] = (i * 37 + 11) % 19;
        sort(loc, 8);
        for (i = 0; i < 8; i++)
                space(loc[i]);
        putchar('\n');
        for (i = 0; i < 2; i++)
                for (j = 0; j < 3; j++)
                        m[i][j] = (i + 1) * (j + 2);
        for (i = 0; i < 2; i++)
                for (j = 0; j < 3; j++)
                        space(m[i][j]);
        putchar('\n');
        for (i = 0; i < 5; i++)
                word[i] = 'v' + i;
        word[5] = 0;
        puts(word);
        for (i = 0; names[i]; i++)
                puts(names[i]);
        names[3] = word;
        puts(names[3]);
        putchar(*(names[1] + 1));
        putchar(*names[2]);
        putchar('\n');
        rows[0] = sq;
        rows[1] = &sq[5];
        rows[2] = &grid[1][0];
        space(*rows[0]);
        space(*(rows[1] + 2));
        space(*(rows[2] + 3));
        space(*(rows[1] + 1));
        putchar('\n');
        return 0;
}
