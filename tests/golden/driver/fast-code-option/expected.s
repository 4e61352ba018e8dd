* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
TOTAL  BSS     2
       DEF MAIN
MAIN
       DECT    R14
       CLR     *R14
C$4
       MOV     *R14, R8
       CI      R8, 5
       JLT     C$5
       JMP     C$3
C$2
       INC     *R14
       JMP     C$4
C$5
       MOV     @TOTAL, R8
       A       *R14, R8
       MOV     R8, @TOTAL
       JMP     C$2
C$3
       LI      R8, 48
       A       @TOTAL, R8
       BL      R15
       BL      *R12
       DATA    PUTCHA
       INCT    R14
       CLR     R8
       INCT    R14
       B       *R13
       END
