* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
M      BSS     12
N      BSS     18
       EVEN
W      BSS     8
       EVEN
X      BSS     2
F
       LI      8, M
       BL      15
       LI      8, 1
       LI 7,3
       MPY     8, 7
       A       8, 8
       A       *14+, 8
       MOV     8, @X
       LI      8, N
       BL      15
       LI      8, 2
       LI 7,6
       MPY     8, 7
       A       *14+, 8
       BL      15
       BL      *12
       DATA    PUTS
       INCT    14
       LI      8, M
       BL      15
       LI      8, 1
       LI 7,3
       MPY     8, 7
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOV     8, @X
       LI      8, W
       BL      15
       LI      8, 1
       LI 7,2
       MPY     8, 7
       A       8, 8
       A       *14+, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     8, @X
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 1
       LI 7,3
       MPY     8, 7
       A       8, 8
       A       *14+, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     8, @X
       B       *13
       END
