* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
I      BSS     2
F
C$2
       MOV     @X, 8
       INC     @X
       B       @C$2
C$3
C$4
       LI      8, 1
       JNE     $ + 6
       B       @C$5
       MOV     @X, 8
       INC     @X
       B       @C$4
C$5
C$6
       MOV     @X, 8
       JNE     $ + 6
       B       @C$7
       MOV     @X, 8
       DEC     @X
       B       @C$6
C$7
C$10
       B       @C$11
C$8
       B       @C$10
C$11
       B       @C$8
C$9
       S       8, 8
       MOV     8, @I
C$14
       MOV     @I, 8
       BL      15
       LI      8, 3
       BL      @C$LT
       JNE     $ + 6
       B       @C$13
       B       @C$15
C$12
       MOV     @I, 8
       INC     @I
       B       @C$14
C$15
       MOV     @I, 8
       MOV     8, @X
       B       @C$12
C$13
C$18
       MOV     @X, 8
       DEC     @X
C$16
       MOV     @X, 8
       JNE     $ + 6
       B       @C$17
       B       @C$18
C$17
       B       *13
       END
