* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
F
       MOV     @X, 8
       B       @C$4
 ************************************ 
!! Error : Construct used out of context.
switch (x) { int y; case 1: x = 1; }
               ^
 ************************************ 
       DECT    14
C$5
       LI      8, 1
       MOV     8, @X
       INCT    14
       B       @C$3
C$4
       BL      @C$SWCH
       DATA    C$5,1
       DATA    0
C$3
       B       *13
       END
