* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
P      DATA    0
Q      DATA    0
A      BSS     8
S      DATA    0
       EVEN
T      DATA    0
       EVEN
X      BSS     2
F
       MOV     @Q, 8
       BL      15
       MOV     @P, 8
       S       *14+, 8
       NEG     8
       SRA     8, 1
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @X
       MOV     @Q, 8
       BL      15
       LI      8, A
       S       *14+, 8
       NEG     8
       SRA     8, 1
       BL      15
       MOV     @P, 8
       BL      15
       LI      8, A
       S       *14+, 8
       NEG     8
       SRA     8, 1
       S       *14+, 8
       NEG     8
       MOV     8, @X
       MOV     @P, 8
       BL      15
       MOV     @Q, 8
       S       *14+, 8
       NEG     8
       SRA     8, 1
       BL      15
       S       8, 8
       BL      @C$LT
       MOV     8, @X
       MOV     @S, 8
       BL      15
       MOV     @T, 8
       S       *14+, 8
       NEG     8
       BL      15
       S       8, 8
       BL      @C$LT
       MOV     8, @X
       MOV     @Q, 8
       BL      15
       LI      8, 1
       A       8, 8
       S       *14+, 8
       NEG     8
       BL      15
       MOV     @P, 8
       S       *14+, 8
       NEG     8
       SRA     8, 1
       MOV     8, @X
       B       *13
       END
