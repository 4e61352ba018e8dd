* VSUM(p, n): the sum of SQUARE(p[i]) for i from 0 to n-1.
* SQUARE, compiled C, may change every register but R10 and R12
* to R15, so the sum lives in a stack word of its own, and the
* pointer and the count in the argument words themselves.
       DEF  VSUM
       REF  SQUARE
VSUM   CLR  R0
       DECT R14             * the sum: now n is at 4, p at 6
       MOV  R0,*R14
VSLOOP MOV  @4(R14),R0      * n, the count still to do
       JEQ  VSEND
       DEC  @4(R14)
       MOV  @6(R14),R1      * p
       MOV  *R1,R8          * the element
       INCT @6(R14)
       DECT R14             * push the argument of SQUARE
       MOV  R8,*R14
       BL   *R12
       DATA SQUARE
       INCT R14             * and remove it
       A    R8,*R14
       JMP  VSLOOP
VSEND  MOV  *R14+,R8        * the result; R14 is back at its entry value
       B    *R13
       END
