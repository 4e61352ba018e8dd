* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
       DEF MAIN
MAIN
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8