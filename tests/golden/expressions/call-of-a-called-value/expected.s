* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
OP     BSS     2
F
       LI      8, 1
       BL      15
       BL      *12
       DATA    PICK
       INCT    14
       BL      15
       LI      8, 6
       BL      15
       LI      8, 7
       BL      15
       MOV     @4(14), @C$CALL
       BL      @C$CIND
       AI      14, 6
       MOV     8, @X
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @2(14), @C$CALL
       BL      @C$CIND
       AI      14, 4
       MOV     8, @X
       MOV     @OP, 8
       BL      15
       LI      8, 2
       BL      15
       MOV     @2(14), @C$CALL
       BL      @C$CIND
       AI      14, 4
       MOV     8, @X
       LI      8, PICK
       LI      8, 3
       BL      15
       BL      *12
       DATA    PICK
       INCT    14
       MOV     8, @X
       B       *13
       END
