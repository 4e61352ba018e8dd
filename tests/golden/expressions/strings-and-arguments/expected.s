* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
F
       AI      R14, -4
       MOV     R14, R8


       BL      R15
       MOV     R14, R8

       AI      R8, 8
       MOV     *R8, R8
       A       *R14+, R8
       BL      R15
       MOV     R14, R8

       AI      R8, 10
       MOV     *R8, R8
       BL      R15
       LI      R8, 1
       A       *R14+, R8
       MOVB    *R8, R8
       SRL     R8, R8
       MOV     *R14+, R9
       MOVB    *R10, *R9
       LI      R8, C$1
       MOV     R8, @X
       LI      R8, C$1+3
       MOV     R8, @X
       MOV     R14, R8

       AI      R8, 6
       MOV     *R8, R8
       AI      R14, 4
       B       *R13
C$1    BYTE    104,105,0,97,9,98,0
       EVEN
       END
