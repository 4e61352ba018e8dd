/* A char argument x beside a char pointer y, each read once. */
g(x, y)
char x, *y;
{ x; *y; }
