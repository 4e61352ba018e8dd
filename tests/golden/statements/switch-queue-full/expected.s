* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
F
C$2
       MOV     @X, 8
       JNE     $ + 6
       B       @C$3
C$4
       MOV     @X, 8
       JNE     $ + 6
       B       @C$5
C$6
       MOV     @X, 8
       JNE     $ + 6
       B       @C$7
C$8
       MOV     @X, 8
       JNE     $ + 6
       B       @C$9
C$10
       MOV     @X, 8
       JNE     $ + 6
       B       @C$11
C$12
       MOV     @X, 8
       JNE     $ + 6
       B       @C$13
C$14
       MOV     @X, 8
       JNE     $ + 6
       B       @C$15
C$16
       MOV     @X, 8
       JNE     $ + 6
       B       @C$17
C$18
       MOV     @X, 8
       JNE     $ + 6
       B       @C$19
C$20
       MOV     @X, 8
       JNE     $ + 6
       B       @C$21
C$22
       MOV     @X, 8
       JNE     $ + 6
       B       @C$23
C$24
       MOV     @X, 8
       JNE     $ + 6
       B       @C$25
C$26
       MOV     @X, 8
       JNE     $ + 6
       B       @C$27
C$28
       MOV     @X, 8
       JNE     $ + 6
       B       @C$29
C$30
       MOV     @X, 8
       JNE     $ + 6
       B       @C$31
C$32
       MOV     @X, 8
       JNE     $ + 6
       B       @C$33
C$34
       MOV     @X, 8
       JNE     $ + 6
       B       @C$35
C$36
       MOV     @X, 8
       JNE     $ + 6
       B       @C$37
C$38
       MOV     @X, 8
       JNE     $ + 6
       B       @C$39
 ************************************ 
!! Error : Compiler table overflow.
switch (x) { case 1: contin; }
     ^
 ************************************ 
       MOV     @X, 8
       B       @C$42
C$43
       B       @C$38
       B       @C$41
C$42
       BL      @C$SWCH
       DATA    C$43,1
       DATA    0
C$41
       B       @C$38
C$39
       B       @C$36
C$37
       B       @C$34
C$35
       B       @C$32
C$33
       B       @C$30
C$31
       B       @C$28
C$29
       B       @C$26
C$27
       B       @C$24
C$25
       B       @C$22
C$23
       B       @C$20
C$21
       B       @C$18
C$19
       B       @C$16
C$17
       B       @C$14
C$15
       B       @C$12
C$13
       B       @C$10
C$11
       B       @C$8
C$9
       B       @C$6
C$7
       B       @C$4
C$5
       B       @C$2
C$3
       B       *13
       END
