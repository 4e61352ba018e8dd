/* One subscript of two gives a row's address: m[1] lies three ints past m. */
int m[2][3];
char n[3][6];
char *w[2][2];
int x;
f(a)
int a[][3];
{
x = m[1];
puts(n[2]);
x = *m[1];
x = w[1] + 1;
x = a[1] + 1;
}
