* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
A
 ************************************ 
!! Error : Missing token '}'.
int a[2] = {1, 2, 3};
                 ^
 ************************************ 
       DATA    1,2
S
       DATA    C$3
C$3
       BYTE    113,0
       EVEN
B      BSS     2
       END
