* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
M      BSS     24
FILL
       AI      14, -4
       MOV     14, 8

       INCT    8
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
C$4
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 3
       BL      @C$LT
       JNE     $ + 6
       B       @C$3
       B       @C$5
C$2
       MOV     14, 8

       INCT    8
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       B       @C$4
C$5
       MOV     14, 8


       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
C$8
       MOV     14, 8


       MOV     *8, 8
       BL      15
       LI      8, 4
       BL      @C$LT
       JNE     $ + 6
       B       @C$7
       B       @C$9
C$6
       MOV     14, 8


       MOV     *8, 9
       INC     *8
       MOV     9, 8
       B       @C$8
C$9
       LI      8, M
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       LI 7,4
       MPY     8, 7
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       A       *14+, 8
       A       8, 8
       A       *14+, 8
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       BL      15
       MOV     14, 8

       AI      8, 4
       MOV     *8, 8
       MPY     *14+, 8
       MOV     9, 8
       MOV     *14+, 9
       MOV     8, *9
       B       @C$6
C$7
       B       @C$2
C$3
       AI      14, 4
       B       *13
GET
       LI      8, M
       BL      15
       MOV     14, 8

       AI      8, 6
       MOV     *8, 8
       LI 7,4
       MPY     8, 7
       BL      15
       MOV     14, 8

       AI      8, 6
       MOV     *8, 8
       A       *14+, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       B       *13
       END
