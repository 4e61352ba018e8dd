/* Included ahead of a generated program when the host compiler builds its reference.
   Every int object is 16 bits wide, as under kestrel, while the host still computes in
   its own int: the generated programs keep every value that matters in 16 bits and
   let a store cut the rest. char is made unsigned by -funsigned-char. */
#include <stdio.h>
#include <stdlib.h>
#define int short
