* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
FACT
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 2
       BL      @C$LT
       JNE     $ + 6
       B       @C$2
       LI      8, 1
       B       *13
C$2
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       BL      15
       LI      8, 1
       S       *14+, 8
       NEG     8
       BL      15
       BL      *12
       DATA    FACT
       INCT    14
       MPY     *14+, 8
       MOV     9, 8
       B       *13
EVEN
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       S       8, 8
       BL      @C$EQ
       JNE     $ + 6
       B       @C$4
       LI      8, 1
       B       *13
C$4
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 1
       S       *14+, 8
       NEG     8
       BL      15
       BL      *12
       DATA    ODD
       INCT    14
       B       *13
ODD
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       S       8, 8
       BL      @C$EQ
       JNE     $ + 6
       B       @C$6
       S       8, 8
       B       *13
C$6
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 1
       S       *14+, 8
       NEG     8
       BL      15
       BL      *12
       DATA    EVEN
       INCT    14
       B       *13
C$7
       B       *13
       DEF MAIN
MAIN
       LI      8, 5
       BL      15
       BL      *12
       DATA    FACT
       INCT    14
       BL      15
       LI      8, 4
       BL      15
       BL      *12
       DATA    EVEN
       INCT    14
       A       *14+, 8
       B       *13
       END
