/* A byte outside ASCII stands between two assignments on one line. */
int x;
f()
{
x = 1;ÿ x = 2;
}
