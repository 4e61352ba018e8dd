* The registers that START provides and the call, return and push code.
*
       DEF  MAIN
       REF  C$CALL,C$CIND,TCHECK,TDONE
*
*      MAIN is entered like any function: R14 points at the return
*      address, the first word pushed at >FFDE below the start >FFE0
MAIN   MOV  R14,R8
       LI   R9,>FFDE
       BL   @TCHECK
*      R10 addresses the low byte of R8 in the workspace
       STWP R8
       AI   R8,17
       MOV  R10,R9
       BL   @TCHECK
       LI   R8,>1234
       MOVB *R10,@BYTES
       CLR  R8
       MOVB @BYTES,R8
       LI   R9,>3400
       BL   @TCHECK
       CLR  R8
       MOVB @BYTES+1,*R10
       LI   R9,>0056
       BL   @TCHECK
*      "BL R15" pushes R8 and comes back to the next instruction
       MOV  R14,@ENTRY
       LI   R8,>5A5A
       BL   R15
       MOV  *R14+,R8
       LI   R9,>5A5A
       BL   @TCHECK
       MOV  R14,R8
       MOV  @ENTRY,R9
       BL   @TCHECK
*      a direct call of F3(1, 2, 3): pushed left to right
       LI   R8,1
       BL   R15
       LI   R8,2
       BL   R15
       LI   R8,3
       BL   R15
       BL   *R12
       DATA F3
AFTER1 MOV  R8,@RESULT
*      the callee returned with the arguments still on the stack
       MOV  R14,R8
       MOV  @ENTRY,R9
       AI   R9,-6
       BL   @TCHECK
       AI   R14,6
       MOV  @RESULT,R8
       LI   R9,123
       BL   @TCHECK
       MOV  @SEENRA,R8
       LI   R9,AFTER1
       BL   @TCHECK
*      the same call through C$CALL and C$CIND
       LI   R8,F3
       MOV  R8,@C$CALL
       LI   R8,1
       BL   R15
       LI   R8,2
       BL   R15
       LI   R8,3
       BL   R15
       BL   @C$CIND
AFTER2 MOV  R8,@RESULT
       MOV  R14,R8
       MOV  @ENTRY,R9
       AI   R9,-6
       BL   @TCHECK
       AI   R14,6
       MOV  @RESULT,R8
       LI   R9,123
       BL   @TCHECK
       MOV  @SEENRA,R8
       LI   R9,AFTER2
       BL   @TCHECK
*      a call of a function that calls another: NEST(7) returns 7*2+1
       LI   R8,7
       BL   R15
       BL   *R12
       DATA NEST
       INCT R14
       LI   R9,15
       BL   @TCHECK
       MOV  R14,R8
       MOV  @ENTRY,R9
       BL   @TCHECK
*      R15 stays non-zero: it is the true value of || and &&
       MOV  R15,R8
       LI   R9,>1000
       BL   @TCHECK
       B    @TDONE
*
* F3(a, b, c): at entry R14 points at the return address, c at 2, b at
* 4, a at 6. Returns a*100+b*10+c.
*
F3     MOV  *R14,@SEENRA
       MOV  R14,R0
       AI   R0,6
       MOV  *R0,R8
       LI   R1,100
       MPY  R1,R8
       MOV  R9,@SUM
       MOV  R14,R0
       AI   R0,4
       MOV  *R0,R8
       LI   R1,10
       MPY  R1,R8
       A    R9,@SUM
       MOV  R14,R0
       INCT R0
       A    *R0,@SUM
       MOV  @SUM,R8
       B    *R13
*
* NEST(n): returns TWICE(n) + 1, calling TWICE as compiled code would.
*
NEST   MOV  R14,R0
       INCT R0
       MOV  *R0,R8
       BL   R15
       BL   *R12
       DATA TWICE
       INCT R14
       INC  R8
       B    *R13
TWICE  MOV  R14,R0
       INCT R0
       MOV  *R0,R8
       A    R8,R8
       B    *R13
*
ENTRY  DATA 0
RESULT DATA 0
SEENRA DATA 0
SUM    DATA 0
BYTES  BYTE >56,>56
       END
