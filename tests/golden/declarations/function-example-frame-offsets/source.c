/* Three arguments and two locals, one of five bytes, each named once. */
f(a, b, c)
int a; char *b; int c[];
{
int i; char buf[5];
a; b; c; i; buf;
}
