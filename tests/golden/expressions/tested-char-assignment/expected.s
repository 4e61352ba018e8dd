* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
C      BSS     1
       EVEN
W      BSS     2
X      BSS     2
F
       MOV     @W, 8
       MOVB    *10, @C
       ABS     8
       JNE     $ + 6
       B       @C$2
       LI      8, 1
       MOV     8, @X
C$2
C$3
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       BL      15
       MOV     @W, 8
       MOV     *14+, 9
       MOVB    *10, *9
       ABS     8
       JNE     $ + 6
       B       @C$4
       LI      8, 2
       MOV     8, @X
       B       @C$3
C$4
       MOV     @W, 8
       MOVB    *10, @C
       ABS     8
       JNE     $ + 6
       B       @C$5
       LI      8, 3
       B       @C$6
C$5
       LI      8, 4
C$6
       MOV     8, @X
       MOV     @W, 8
       MOVB    *10, @C
       ABS     8
       JNE     $ + 6
       B       @C$7
       MOV     @X, 8
       JNE     $ + 6
       B       @C$7
       MOV     15, 8
       JMP     $ + 4
C$7
       S       8, 8
       MOV     8, @X
       MOV     @W, 8
       MOVB    *10, @C
       BL      @C$LNEG
       MOV     8, @X
       B       *13
       END
