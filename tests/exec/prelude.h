/* Included ahead of an execution test's program when the host compiler builds its
   reference: the host's declarations of the console routines the program calls. */
#include <stdio.h>
#include <stdlib.h>
