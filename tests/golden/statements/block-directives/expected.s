* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
Y      BSS     2
F
       AI      14, -12
       MOV     @X, 8
       MOV     @Y, 8
       AI      14, 12
       B       *13
G
       AI      14, -4
       MOV     14, 8

       INCT    8
       BL      15
       LI      8, 1
       MOV     *14+, 9
       MOV     8, *9
 MOV R1,R2
       AI      14, 4
       B       *13
       END
