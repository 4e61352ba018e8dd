* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
FP     BSS     2
       DEF MAIN
MAIN
       LI      8, 1
       BL      15
       MOV     @X, 8
       BL      15
       BL      *12
       DATA    G
       AI      14, 4
       BL      15
       BL      *12
       DATA    F
       A       *14+, 8
       MOV     8, @X
       LI      8, G
       MOV     8, @FP
       MOV     @FP, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @2(14), @C$CALL
       BL      @C$CIND
       AI      14, 4
       MOV     8, @X
       BL      *12
       DATA    F
       MOV     *8, 8
       MOV     8, @X
       B       *13
F
       LI      8, 5
       B       *13
       END
