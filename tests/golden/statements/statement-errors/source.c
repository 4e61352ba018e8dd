int x, y;
f()
{
x = 1
y = 2;
break;
continue;
{ int a
x = 3; }
int b;
switch (x) { case 1: continue; }
return 1
}
g()
{
{ x = 4;
