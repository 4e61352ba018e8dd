* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
 ************************************ 
!! Error : Missing token ']'.
  int cols[4;
           ^
 ************************************ 
COLS   BSS     8
LAST   BSS     2
GRID   BSS     8
       DEF MAIN
MAIN
       LI      8, GRID
       BL      15
       S       8, 8
       A       8, 8
       A       *14+, 8
       BL      15
       LI      8, 4
       MOV     *14+, 9
       MOV     8, *9
       LI      8, GRID
       BL      15
       LI      8, 1
 ************************************ 
!! Error : Missing token ']'.
 return grid[1;
             ^
 ************************************ 
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       B       *13
       END
