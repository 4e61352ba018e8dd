* C$SWCH. SW1 dispatches R8 over a table with a repeated value (5), a
* negative one, 0 and >8000; each case label records the value it saw
* in R8 and gives its own number, and no match gives 0. SW0 has an
* empty table. Each row: the value, the expected number, the value
* that the case label saw (-1 when none ran).
*
       DEF  MAIN
       REF  C$SWCH,TCHECK,TDONE
*
MAIN   MOV  R14,@ENTRY
       LI   R7,ROWS
ROW    CI   R7,ROWEND
       JEQ  EMPTY
       MOV  *R7+,@VA
       SETO @SEEN
       MOV  @VA,R8
       BL   @SW1
       MOV  *R7+,R9
       BL   @TCHECK
*      a case label sees the switch value in R8; no match leaves SEEN
       MOV  @SEEN,R8
       MOV  *R7+,R9
       BL   @TCHECK
       JMP  ROW
EMPTY  LI   R8,5
       BL   @SW0
       LI   R9,99
       BL   @TCHECK
       MOV  R14,R8
       MOV  @ENTRY,R9
       BL   @TCHECK
       B    @TDONE
*
SW1    MOV  R11,@RET
       BL   @C$SWCH
       DATA CASE1,5
       DATA CASE2,-1
       DATA CASE3,0
       DATA CASE4,5
       DATA CASE5,>8000
       DATA 0
       CLR  R8
       JMP  SWEND
CASE1  MOV  R8,@SEEN
       LI   R8,1
       JMP  SWEND
CASE2  MOV  R8,@SEEN
       LI   R8,2
       JMP  SWEND
CASE3  MOV  R8,@SEEN
       LI   R8,3
       JMP  SWEND
CASE4  MOV  R8,@SEEN
       LI   R8,4
       JMP  SWEND
CASE5  MOV  R8,@SEEN
       LI   R8,5
SWEND  MOV  @RET,R11
       B    *R11
*
*      a table with no cases: control goes on after its end word
SW0    MOV  R11,@RET
       BL   @C$SWCH
       DATA 0
       LI   R8,99
       MOV  @RET,R11
       B    *R11
*
ENTRY  DATA 0
VA     DATA 0
SEEN   DATA 0
RET    DATA 0
*      the first of two equal values wins
ROWS   DATA 5,1,5
       DATA -1,2,-1
       DATA 0,3,0
       DATA >8000,5,>8000
       DATA 7,0,-1
       DATA 1,0,-1
       DATA -5,0,-1
       DATA 4,0,-1
ROWEND
       END
