* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
F
 ************************************ 
!! Error : Construct used out of context.
case 0: ;
   ^
 ************************************ 
C$2
       MOV     @X, 8
       B       @C$5
C$6
C$7
C$8
C$9
C$10
C$11
C$12
C$13
C$14
C$15
C$16
C$17
C$18
C$19
C$20
C$21
C$22
C$23
C$24
C$25
C$26
C$27
C$28
C$29
C$30
C$31
C$32
C$33
C$34
C$35
C$36
C$37
C$38
C$39
C$40
C$41
C$42
C$43
C$44
C$45
C$46
C$47
C$48
C$49
C$50
C$51
C$52
C$53
C$54
C$55
C$56
C$57
C$58
C$59
C$60
C$61
C$62
C$63
C$64
 ************************************ 
!! Error : Compiler table overflow.
case 60: x = 1;
   ^
 ************************************ 
       LI      8, 60
       S       8, 8
       LI      8, 1
       MOV     8, @X
       B       @C$4
C$5
       BL      @C$SWCH
       DATA    C$6,1
       DATA    C$7,2
       DATA    C$8,3
       DATA    C$9,4
       DATA    C$10,5
       DATA    C$11,6
       DATA    C$12,7
       DATA    C$13,8
       DATA    C$14,9
       DATA    C$15,10
       DATA    C$16,11
       DATA    C$17,12
       DATA    C$18,13
       DATA    C$19,14
       DATA    C$20,15
       DATA    C$21,16
       DATA    C$22,17
       DATA    C$23,18
       DATA    C$24,19
       DATA    C$25,20
       DATA    C$26,21
       DATA    C$27,22
       DATA    C$28,23
       DATA    C$29,24
       DATA    C$30,25
       DATA    C$31,26
       DATA    C$32,27
       DATA    C$33,28
       DATA    C$34,29
       DATA    C$35,30
       DATA    C$36,31
       DATA    C$37,32
       DATA    C$38,33
       DATA    C$39,34
       DATA    C$40,35
       DATA    C$41,36
       DATA    C$42,37
       DATA    C$43,38
       DATA    C$44,39
       DATA    C$45,40
       DATA    C$46,41
       DATA    C$47,42
       DATA    C$48,43
       DATA    C$49,44
       DATA    C$50,45
       DATA    C$51,46
       DATA    C$52,47
       DATA    C$53,48
       DATA    C$54,49
       DATA    C$55,50
       DATA    C$56,51
       DATA    C$57,52
       DATA    C$58,53
       DATA    C$59,54
       DATA    C$60,55
       DATA    C$61,56
       DATA    C$62,57
       DATA    C$63,58
       DATA    C$64,59
       DATA    0
C$4
       B       *13
       END
