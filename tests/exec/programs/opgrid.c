/* Every binary operator over a grid of operands that includes the
   16-bit extremes: the low 15 bits of each result are folded into one
   check value per operator and left operand, so that the output does
   not depend on the width of int. Division and remainder skip a zero
   divisor; shift counts run from 0 to 15. */
#include "print.h"
int vals[] = {0, 1, -1, 2, -2, 7, -7, 10, -10, 127, -128, 255, 256,
        -256, 1000, -1000, 12345, -12345, 16384, -16384, 32767,
        -32767, -32768, 21845, -21846};
int nvals;
int hash[12];

mix(k, r)
int k, r;
{
        hash[k] = (hash[k] * 31 + (r & 0x7fff)) & 0x7fff;
}

main()
{
        int i, j, a, b, k;
        nvals = 25;
        for (i = 0; i < nvals; i++) {
                a = vals[i];
                for (k = 0; k < 12; k++)
                        hash[k] = 0;
                for (j = 0; j < nvals; j++) {
                        b = vals[j];
                        mix(0, a + b);
                        mix(1, a - b);
                        mix(2, a * b);
                        if (b) {
                                mix(3, a / b);
                                mix(4, a % b);
                        }
                        mix(5, a & b);
                        mix(6, a | b);
                        mix(7, a ^ b);
                        mix(8, (a < b) + 2 * (a <= b) + 4 * (a > b)
                                + 8 * (a >= b) + 16 * (a == b)
                                + 32 * (a != b));
                        mix(9, !!(a && b) + 2 * !!(a || b) + 4 * !a
                                + 8 * (-a) + 16 * ~b);
                }
                for (j = 0; j < 16; j++) {
                        mix(10, a >> j);
                        mix(11, a << j);
                }
                space(a);
                putchar(':');
                for (k = 0; k < 12; k++)
                        space(hash[k]);
                putchar('\n');
        }
        return 0;
}
