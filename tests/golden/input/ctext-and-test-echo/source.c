/* ONE is defined here and named again inside the #asm block. */
#define ONE 1
/* aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa */
#asm
  DATA ONE

#endasm
#include "inc.h"
