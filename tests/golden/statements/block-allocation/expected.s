* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
F
       AI      14, -4
       LI      8, 1
       MOV     8, @X
       AI      14, -6
       AI      14, 10
       B       *13
       DECT    14
       MOV     14, 8


       BL      15
       LI      8, 2
       MOV     *14+, 9
       MOV     8, *9
       AI      14, 6
       B       *13
C$2
       MOV     @X, 8
       JNE     $ + 6
       B       @C$3
       DECT    14
       MOV     14, 8


       BL      15
       LI      8, 1
       MOV     *14+, 9
       MOV     8, *9
       AI      14, 6
       B       *13
       INCT    14
       B       @C$3
       INCT    14
       B       @C$2
C$3
       AI      14, 4
       B       *13
       END
