* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
K      BSS     2
X      BSS     2
S      DATA    0
       EVEN
T      DATA    0
       EVEN
P      DATA    0
F
       MOV     @K, 8
       JNE     $ + 6
       B       @C$2
       LI      8, 1
       B       @C$3
C$2
       LI      8, 2
C$3
       BL      15
       LI      8, 3
       BL      15
       BL      *12
       DATA    G
       AI      14, 4
       MOV     @K, 8
       JNE     $ + 6
       B       @C$4
       MOV     @S, 8
       B       @C$5
C$4
       MOV     @T, 8
C$5
       MOVB    *8, 8
       SRL     8, 8
       MOV     8, @X
       MOV     @K, 8
       JNE     $ + 6
       B       @C$6
       LI      8, 4
       B       @C$7
C$6
       LI      8, 5
C$7
       MOV     8, @X
       LI      8, 6
       MOV     @K, 8
       JNE     $ + 6
       B       @C$8
       LI      8, 7
       LI      8, 8
       B       @C$9
C$8
       LI      8, 9
C$9
       MOV     8, @X
       MOV     @K, 8
       JNE     $ + 6
       B       @C$10
       MOV     @P, 8
       B       @C$11
C$10
       MOV     @P, 8
C$11
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     8, @X
       MOV     @K, 8
       JNE     $ + 6
       B       @C$12
       S       8, 8
       B       @C$13
C$12
       MOV     @S, 8
C$13
       MOVB    *8, 8
       SRL     8, 8
       MOV     8, @X
       B       *13
       END
