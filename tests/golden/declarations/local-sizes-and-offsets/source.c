/* Odd-sized byte arrays between words: s takes 5 bytes, t takes 2 * 3 = 6. */
f()
{
char s[5]; int n[5]; char c; int *p[3]; char t[2][3];
s; n; c; p; t;
}
