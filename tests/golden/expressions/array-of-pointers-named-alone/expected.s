* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
G      BSS     6
       EVEN
U      DATA    0
       EVEN
X      BSS     2
F
       AI      14, -6
       MOV     14, 8


       BL      15
       BL      *12
       DATA    F
       INCT    14
       LI      8, G
       MOV     *8, 8
       MOV     8, @X
       LI      8, G
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     8, @X
       MOV     14, 8

       AI      8, 8
       MOV     *8, 9
       INCT    *8
       MOV     9, 8
       MOV     14, 8

       AI      8, 8
       MOV     *8, 8
       MOV     *8, 8
       MOV     8, @X
       MOV     14, 8


       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOVB    *8, 8
       SRL     8, 8
       MOV     8, @X
       MOV     @U, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     8, @X
       AI      14, 6
       B       *13
       END
