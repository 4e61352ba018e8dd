/* Loops and ifs, then a switch with character, negative and default cases. */
int a, b, c, x;
f()
{
while (a) a--;
for (;;) break;
if (a) b = 1;
if (b) a = 1;
if (c) a = 2;
switch (c) { case 'a': x = 1; case -1: x = 2; default: x = 3; }
}
