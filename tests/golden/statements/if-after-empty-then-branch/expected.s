* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
F
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 1
       BL      @C$EQ
       JNE     $ + 6
       B       @C$2
       LI      8, 1
       B       *13
C$2
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 2
       BL      @C$EQ
       JNE     $ + 6
       B       @C$4
       B       @C$5
C$4
       LI      8, 3
       B       *13
C$5
C$3
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 4
       BL      @C$EQ
       JNE     $ + 6
       B       @C$6
       LI      8, 4
       B       *13
C$6
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 5
       BL      @C$EQ
       JNE     $ + 6
       B       @C$8
       B       @C$9
C$8
       LI      8, 6
       B       *13
C$9
C$7
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 7
       BL      @C$EQ
       JNE     $ + 6
       B       @C$10
       LI      8, 7
       B       *13
C$10
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 8
       BL      @C$EQ
       JNE     $ + 6
       B       @C$12
       LI      8, 8
       B       *13
C$12
       MOV     14, 8

       INCT    8
       BL      15
       LI      8, 9
       MOV     *14+, 9
       MOV     8, *9
C$13
C$11
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 10
       BL      @C$EQ
       JNE     $ + 6
       B       @C$14
       LI      8, 10
       B       *13
C$14
       DECT    14
       INCT    14
C$15
       B       *13
       END
