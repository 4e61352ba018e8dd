* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
A      BSS     2
B      BSS     2
X      BSS     2
Y      BSS     2
F
       MOV     @A, 8
       JNE     $ + 6
       B       @C$2
       LI      8, 1
       B       *13
C$2
       LI      8, 2
       MOV     8, @B
C$3
       MOV     @A, 8
       JNE     $ + 6
       B       @C$4
       LI      8, 1
       MOV     8, @X
       B       *13
C$4
       LI      8, 2
       MOV     8, @Y
C$5
       MOV     @A, 8
       JNE     $ + 6
       B       @C$6
       LI      8, 1
       MOV     8, @X
       B       @C$7
C$6
       LI      8, 2
       MOV     8, @Y
C$7
       MOV     @B, 8
       JNE     $ + 6
       B       @C$8
       LI      8, 2
       MOV     8, @X
C$8
       B       *13
G
       MOV     @A, 8
       JNE     $ + 6
       B       @C$10
       B       @C$11
C$10
       LI      8, 1
       MOV     8, @X
C$12
C$11
       B       *13
       END
