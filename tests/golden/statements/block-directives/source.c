/* Directives between locals: f sizes b by N, g includes its declarations. */
int x, y;
f()
{
int a;
#define N 5
int b[N];
x, y;
}
g()
{
#include "decls.h"
c = 1;
#asm
 MOV R1,R2
#endasm
}
