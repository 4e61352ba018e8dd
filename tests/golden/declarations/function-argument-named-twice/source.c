/* Both arguments carry the name a, which is declared once below. */
f(a, a)
int a;
{ a; }
