* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
F
       DECT    R14
       MOV     R14, R8


       BL      R15
       S       R8, R8
       MOV     *R14+, R9
       MOV     R8, *R9
C$2
       MOV     R14, R8


       MOV     *R8, R8
       JNE     $ + 6
       B       @C$3
       DECT    R14
       MOV     R14, R8


       BL      R15
       LI      R8, 1
       MOV     *R14+, R9
       MOVB    *R10, *R9
       INCT    R14
       B       @C$3
       INCT    R14
       B       @C$2
C$3
       INCT    R14
       B       *R13
       END
