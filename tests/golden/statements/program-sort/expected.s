* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
A      BSS     10
SORT
       AI      14, -6
       MOV     14, 8

       AI      8, 4
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
C$4
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       BL      15
       MOV     14, 8

       AI      8, 10
       MOV     *8, 8
       BL      @C$LT
       JNE     $ + 6
       B       @C$3
       B       @C$5
C$2
       MOV     14, 8

       AI      8, 4
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       B       @C$4
C$5
       MOV     14, 8

       INCT    8
       BL      15
       MOV     14, 8

       AI      8, 10
       MOV     *8, 8
       BL      15
       LI      8, 1
       S       *14+, 8
       NEG     8
       MOV     *14+, 9
       MOV     8, *9
C$8
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       MOV     14, 8

       AI      8, 6
       MOV     *8, 8
       BL      @C$GT
       JNE     $ + 6
       B       @C$7
       B       @C$9
C$6
       MOV     14, 8

       INCT    8
       MOV     *8, 9
       DEC     *8
       MOV     9, 8
       B       @C$8
C$9
       LI      8, A
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       BL      15
       LI      8, 1
       S       *14+, 8
       NEG     8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       BL      15
       LI      8, A
       BL      15
       MOV     14, 8

       AI      8, 6
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       BL      @C$GT
       JNE     $ + 6
       B       @C$10
       MOV     14, 8


       BL      15
       LI      8, A
       BL      15
       MOV     14, 8

       AI      8, 6
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOV     *14+, 9
       MOV     8, *9
       LI      8, A
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       BL      15
       LI      8, A
       BL      15
       MOV     14, 8

       AI      8, 6
       MOV     *8, 8
       BL      15
       LI      8, 1
       S       *14+, 8
       NEG     8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOV     *14+, 9
       MOV     8, *9
       LI      8, A
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       BL      15
       LI      8, 1
       S       *14+, 8
       NEG     8
       A       8, 8
       A       *14+, 8
       BL      15
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       MOV     *14+, 9
       MOV     8, *9
C$10
       B       @C$6
C$7
       B       @C$2
C$3
       AI      14, 6
       B       *13
       DEF MAIN
MAIN
       LI      8, 5
       BL      15
       BL      *12
       DATA    SORT
       INCT    14
       B       *13
       END
