/* The three loop forms, with constant, variable and absent conditions. */
int x, i;
f()
{
while (1) x++;
while (1 ) x++;
while (x) x--;
for (;;) ;
for (i = 0; i < 3; i++) x = i;
do x--; while (x);
}
