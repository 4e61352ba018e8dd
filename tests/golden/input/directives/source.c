/* N is defined, so a is declared while b and c are skipped. */
#define N 5
#include "decls.h"
#include "."
#ifdef N
int a;
#else
int b;
#endif
#ifndef N
int c;
#endif
#asm
* hand-written lines
  AORG >A000

#endasm
main()
{
	x = N;
}
