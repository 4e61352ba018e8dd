* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
F
       LI      8, C$1
       LI      8, C$1+3
       B       *13
C$1    BYTE    97,98,0,99,0
       EVEN
G
       B       *13
H
       LI      8, C$3
       B       *13
C$3    BYTE    48,49,50,51,52,53,54,55,56,57,97,98
       BYTE    0
       EVEN
       END
