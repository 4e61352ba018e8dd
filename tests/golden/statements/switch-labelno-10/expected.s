* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
A      BSS     2
B      BSS     2
C      BSS     2
X      BSS     2
F
C$2
       MOV     @A, 8
       JNE     $ + 6
       B       @C$3
       MOV     @A, 8
       DEC     @A
       B       @C$2
C$3
C$6
       B       @C$7
C$4
       B       @C$6
C$7
       B       @C$5
       B       @C$4
C$5
       MOV     @A, 8
       JNE     $ + 6
       B       @C$8
       LI      8, 1
       MOV     8, @B
C$8
       MOV     @B, 8
       JNE     $ + 6
       B       @C$9
       LI      8, 1
       MOV     8, @A
C$9
       MOV     @C, 8
       JNE     $ + 6
       B       @C$10
       LI      8, 2
       MOV     8, @A
C$10
       MOV     @C, 8
       B       @C$13
C$14
       LI      8, 1
       MOV     8, @X
C$15
       LI      8, 2
       MOV     8, @X
C$16
       LI      8, 3
       MOV     8, @X
       B       @C$12
C$13
       BL      @C$SWCH
       DATA    C$14,97
       DATA    C$15,-1
       DATA    0
       B       @C$16
C$12
       B       *13
       END
