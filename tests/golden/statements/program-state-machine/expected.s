* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
STATE  BSS     2
COUNT  BSS     2
STEP
       MOV     @STATE, 8
       B       @C$4
C$5
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 97
       BL      @C$EQ
       JNE     $ + 6
       B       @C$6
       LI      8, 1
       MOV     8, @STATE
C$6
       B       @C$3
C$7
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 98
       BL      @C$EQ
       JNE     $ + 6
       B       @C$8
       LI      8, 2
       MOV     8, @STATE
       B       @C$9
C$8
       S       8, 8
       MOV     8, @STATE
C$9
       B       @C$3
C$10
       MOV     @COUNT, 8
       INC     @COUNT
       S       8, 8
       MOV     8, @STATE
       B       @C$3
C$11
       S       8, 8
       MOV     8, @STATE
       B       @C$3
C$4
       BL      @C$SWCH
       DATA    C$5,0
       DATA    C$7,1
       DATA    C$10,2
       DATA    0
       B       @C$11
C$3
       B       *13
       DEF MAIN
MAIN
       DECT    14
       MOV     14, 8


       BL      15
       LI      8, C$12
       MOV     *14+, 9
       MOV     8, *9
C$13
       MOV     14, 8


       MOV     *8, 8
       MOVB    *8, 8
       SRL     8, 8
       JNE     $ + 6
       B       @C$14
       MOV     14, 8


       MOV     *8, 9
       INC     *8
       MOV     9, 8
       MOVB    *8, 8
       SRL     8, 8
       BL      15
       BL      *12
       DATA    STEP
       INCT    14
       B       @C$13
C$14
       MOV     @COUNT, 8
       INCT    14
       B       *13
C$12   BYTE    97,97,98,0
       EVEN
       END
