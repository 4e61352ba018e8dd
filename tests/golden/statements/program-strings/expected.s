* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
STRLEN
       DECT    14
       MOV     14, 8


       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
C$2
       MOV     14, 8

       AI      8, 4
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       MOVB    *8, 8
       SRL     8, 8
       JNE     $ + 6
       B       @C$3
       MOV     14, 8


       MOV     *8, 9
       INC     *8
       MOV     9, 8
       B       @C$2
C$3
       MOV     14, 8


       MOV     *8, 8
       INCT    14
       B       *13
STRCPY
C$5
       MOV     14, 8

       AI      8, 4
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       MOVB    *8, 8
       SRL     8, 8
       MOV     *14+, 9
       MOVB    *10, *9
       ABS     8
       JNE     $ + 6
       B       @C$6
       B       @C$5
C$6
       B       *13
       DEF MAIN
MAIN
       AI      14, -6
       MOV     14, 8


       BL      15
       LI      8, C$7
       BL      15
       BL      *12
       DATA    STRCPY
       AI      14, 4
       MOV     14, 8


       BL      15
       BL      *12
       DATA    STRLEN
       INCT    14
       AI      14, 6
       B       *13
C$7    BYTE    104,105,0
       EVEN
       END
