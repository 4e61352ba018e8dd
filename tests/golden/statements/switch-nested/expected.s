* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
A      BSS     2
B      BSS     2
X      BSS     2
F
       MOV     @A, 8
       B       @C$4
       B       @C$3
C$4
       BL      @C$SWCH
       DATA    0
C$3
       MOV     @A, 8
       B       @C$7
C$8
       LI      8, 1
       MOV     8, @X
C$9
       MOV     @B, 8
       B       @C$12
C$13
       LI      8, 5
       MOV     8, @X
C$14
       B       @C$11
C$12
       BL      @C$SWCH
       DATA    C$13,5
       DATA    C$14,6
       DATA    0
C$11
C$15
       LI      8, 3
       MOV     8, @X
       B       @C$6
C$7
       BL      @C$SWCH
       DATA    C$8,1
       DATA    C$9,2
       DATA    C$15,3
       DATA    0
C$6
       B       *13
G
C$19
       B       @C$20
C$17
       B       @C$19
C$20
       MOV     @A, 8
       B       @C$23
C$24
       B       @C$17
       B       @C$22
C$23
       BL      @C$SWCH
       DATA    C$24,1
       DATA    0
C$22
       B       @C$17
C$18
C$25
       MOV     @A, 8
       JNE     $ + 6
       B       @C$26
       MOV     @A, 8
       B       @C$29
C$30
       B       @C$25
       B       @C$28
C$29
       BL      @C$SWCH
       DATA    0
       B       @C$30
C$28
       B       @C$25
C$26
       B       *13
       END
