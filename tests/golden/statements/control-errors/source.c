/* Control statements that each lack a piece, such as a parenthesis, a colon, a label or a while. */
int x, y;
f()
{
if x) y = 1;
while (x y = 2;
do x--; x = 5;
do x--; while (x)
y = 3;
for (x = 0 x; x) ;
case 7: x = 1;
default: x = 2;
goto ;
goto done
done: ;
}
g()
{
int v;
v = 1;
goto v;
}
h()
{
{ int t; t = 1; }
goto out;
out: ;
}
s()
{
switch (x) {
case : x = 1;
case 2 x = 2;
default x = 3;
default: x = 4;
}
}
