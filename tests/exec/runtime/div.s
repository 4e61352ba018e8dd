* C$DIV and C$REM. Each row: dividend, divisor, quotient, remainder.
* Every result is checked with its status bits; at the end R14 must be
* back where it was, each call having removed its left operand.
*
       DEF  MAIN
       REF  C$DIV,C$REM,TCHECK,TSTAT,TDONE
*
MAIN   MOV  R14,@ENTRY
       LI   R7,ROWS
LOOP   CI   R7,ROWEND
       JEQ  FINISH
       MOV  *R7+,@VA
       MOV  *R7+,@VB
       MOV  @VA,R8
       DECT R14
       MOV  R8,*R14
       MOV  @VB,R8
       BL   @C$DIV
       BL   @TSTAT
       MOV  *R7+,R9
       BL   @TCHECK
       MOV  @VA,R8
       DECT R14
       MOV  R8,*R14
       MOV  @VB,R8
       BL   @C$REM
       BL   @TSTAT
       MOV  *R7+,R9
       BL   @TCHECK
       JMP  LOOP
FINISH MOV  R14,R8
       MOV  @ENTRY,R9
       BL   @TCHECK
       B    @TDONE
*
ENTRY  DATA 0
VA     DATA 0
VB     DATA 0
*
ROWS   DATA 7,2,3,1
       DATA -7,2,-3,-1
       DATA 7,-2,-3,1
       DATA -7,-2,3,-1
       DATA 0,5,0,0
       DATA 5,7,0,5
       DATA -5,7,0,-5
       DATA 12345,10,1234,5
       DATA -12345,10,-1234,-5
       DATA 30000,7,4285,5
       DATA -30000,-7,4285,-5
       DATA 32767,1,32767,0
       DATA 32767,-1,-32767,0
       DATA >8000,1,>8000,0
       DATA >8000,2,-16384,0
       DATA >8000,3,-10922,-2
       DATA >8000,>8000,1,0
       DATA 32767,>8000,0,32767
       DATA -32767,>8000,0,-32767
       DATA 100,>8000,0,100
*      the quotient 32768 wraps to -32768
       DATA >8000,-1,>8000,0
*      division by zero: quotient 0, remainder the dividend
       DATA 1,0,0,1
       DATA -1,0,0,-1
       DATA 0,0,0,0
       DATA >8000,0,0,>8000
ROWEND
       END
