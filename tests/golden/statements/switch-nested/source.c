/* An empty switch, a nested one, and switches whose continue goes to the loop around them. */
int a, b, x;
f()
{
switch (a) { }
switch (a) {
case 1: x = 1;
case 2: switch (b) { case 5: x = 5; case 6: ; }
case 3: x = 3;
}
}
g()
{
for (;;) { switch (a) { case 1: continue; } }
while (a) switch (a) { default: continue; }
}
