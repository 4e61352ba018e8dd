* The comparison routines and C$LNEG. Each row: left operand, right
* operand, then the expected results of C$EQ, C$NE, C$LT, C$LE, C$GT,
* C$GE, C$ULT, C$ULE, C$UGT and C$UGE in that order. Every result is
* checked with its status bits, and R14 must end where it started.
*
       DEF  MAIN
       REF  C$EQ,C$NE,C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,TCHECK,TSTAT,TDONE
*
MAIN   MOV  R14,@ENTRY
       LI   R7,ROWS
ROW    CI   R7,ROWEND
       JEQ  LNEG
       MOV  *R7+,@VA
       MOV  *R7+,@VB
       LI   R0,RTNS
       MOV  R0,@NEXT
CALL1  MOV  @NEXT,R0
       CI   R0,RTNEND
       JEQ  ROW
       MOV  *R0+,@TARGET
       MOV  R0,@NEXT
       MOV  @VA,R8
       DECT R14
       MOV  R8,*R14
       MOV  @VB,R8
       MOV  @TARGET,R0
       BL   *R0
       BL   @TSTAT
       MOV  *R7+,R9
       BL   @TCHECK
       JMP  CALL1
*      C$LNEG: each row the operand and the result
LNEG   LI   R7,NROWS
NROW   CI   R7,NRWEND
       JEQ  FINISH
       MOV  *R7+,R8
       BL   @C$LNEG
       BL   @TSTAT
       MOV  *R7+,R9
       BL   @TCHECK
       JMP  NROW
FINISH MOV  R14,R8
       MOV  @ENTRY,R9
       BL   @TCHECK
       B    @TDONE
*
ENTRY  DATA 0
VA     DATA 0
VB     DATA 0
NEXT   DATA 0
TARGET DATA 0
RTNS   DATA C$EQ,C$NE,C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
RTNEND
*
*             EQ NE LT LE GT GE ULT ULE UGT UGE
ROWS   DATA 1,2
       DATA    0, 1, 1, 1, 0, 0, 1, 1, 0, 0
       DATA 2,1
       DATA    0, 1, 0, 0, 1, 1, 0, 0, 1, 1
       DATA 5,5
       DATA    1, 0, 0, 1, 0, 1, 0, 1, 0, 1
       DATA 0,0
       DATA    1, 0, 0, 1, 0, 1, 0, 1, 0, 1
       DATA -1,-1
       DATA    1, 0, 0, 1, 0, 1, 0, 1, 0, 1
*      signed and unsigned orders differ where the sign bit differs
       DATA -1,1
       DATA    0, 1, 1, 1, 0, 0, 0, 0, 1, 1
       DATA 1,-1
       DATA    0, 1, 0, 0, 1, 1, 1, 1, 0, 0
       DATA >8000,32767
       DATA    0, 1, 1, 1, 0, 0, 0, 0, 1, 1
       DATA 32767,>8000
       DATA    0, 1, 0, 0, 1, 1, 1, 1, 0, 0
       DATA 0,>8000
       DATA    0, 1, 0, 0, 1, 1, 1, 1, 0, 0
       DATA -2,-1
       DATA    0, 1, 1, 1, 0, 0, 1, 1, 0, 0
       DATA >8000,>8000
       DATA    1, 0, 0, 1, 0, 1, 0, 1, 0, 1
ROWEND
*
NROWS  DATA 0,1
       DATA 1,0
       DATA -1,0
       DATA >8000,0
       DATA 2,0
       DATA >1000,0
NRWEND
       END
