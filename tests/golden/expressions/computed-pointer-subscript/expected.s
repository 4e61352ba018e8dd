* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
P      DATA    0
S      DATA    0
       EVEN
X      BSS     2
F
       DECT    14
       MOV     @P, 8
       BL      15
       LI      8, 2
       A       8, 8
       A       *14+, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOV     8, @X
       MOV     @P, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOV     8, @X
       MOV     @S, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       BL      15
       LI      8, 2
       A       *14+, 8
       MOVB    *8, 8
       SRL     8, 8
       MOV     8, @X
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOV     8, @X
       MOV     14, 8


       MOV     *8, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       BL      15
       S       8, 8
       A       8, 8
       A       *14+, 8
       BL      15
       MOV     @X, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     @P, 8
       INCT    @P
       BL      15
       S       8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOV     8, @X
       INCT    14
       B       *13
       END
