* Checks for the run-time library's own tests. A test is a MAIN, called
* by START like a compiled main, that runs its cases through TSTAT and
* TCHECK and ends with TDONE. A passing check writes ".", a failing one
* a line that names it; the exit status is the number of failures.
*
       DEF  TCHECK,TSTAT,TDONE,T$FAIL
*
* TCHECK, entered by "BL @TCHECK" with the result in R8 and the
* expected value in R9: writes "." when they are equal, else the line
* "check NNNN: got HHHH, want HHHH" (the check's number and both values
* in hexadecimal). Keeps R7 to R9; destroys R0 to R5.
*
TCHECK INC  @T$NUM
       C    R8,R9
       JNE  T$BAD
       LI   R0,46
       MOV  R0,@>FFF0
       B    *R11
T$BAD  MOV  R11,R5
       INC  @T$FAIL
       LI   R2,T$MSG1
       BL   @T$TEXT
       MOV  @T$NUM,R1
       BL   @T$HEX
       LI   R2,T$MSG2
       BL   @T$TEXT
       MOV  R8,R1
       BL   @T$HEX
       LI   R2,T$MSG3
       BL   @T$TEXT
       MOV  R9,R1
       BL   @T$HEX
       LI   R0,10
       MOV  R0,@>FFF0
       B    *R5
*
* TSTAT, entered by "BL @TSTAT" right after a routine that should leave
* the status bits set from R8: checks L>, A> and EQ against a compare
* of R8 with 0, as TCHECK checks a value. Keeps R7 to R9; destroys R0
* to R5.
*
TSTAT  STST R4
       ANDI R4,>E000
       MOV  R11,@T$SAVR
       MOV  R8,@T$SAV8
       MOV  R9,@T$SAV9
       LI   R9,>2000
       MOV  R8,R8
       JEQ  T$SCMP
       LI   R9,>C000
       MOV  R8,R8
       JGT  T$SCMP
       LI   R9,>8000
*      compare through TCHECK with the status as the result
T$SCMP MOV  R4,R8
       BL   @TCHECK
       MOV  @T$SAV8,R8
       MOV  @T$SAV9,R9
       MOV  @T$SAVR,R11
       B    *R11
*
* TDONE, entered by "B @TDONE" from MAIN with R14 at MAIN's entry
* value: ends the line of dots and returns from MAIN with the number of
* failures.
*
TDONE  LI   R0,10
       MOV  R0,@>FFF0
       MOV  @T$FAIL,R8
       B    *R13
*
* T$TEXT: writes the zero-terminated text at R2. Destroys R0 and R2.
*
T$TEXT MOVB *R2+,R0
       JEQ  T$TXND
       MOVB R0,@>FFF0
       JMP  T$TEXT
T$TXND B    *R11
*
* T$HEX: writes R1 as four hexadecimal digits. Destroys R0 to R2.
*
T$HEX  LI   R2,4
T$HXLP MOV  R1,R0
       SRL  R0,12
       CI   R0,10
       JL   T$HXDG
       AI   R0,7
T$HXDG AI   R0,48
       MOV  R0,@>FFF0
       SLA  R1,4
       DEC  R2
       JNE  T$HXLP
       B    *R11
*
T$NUM  DATA 0
T$FAIL DATA 0
T$SAV8 DATA 0
T$SAV9 DATA 0
T$SAVR DATA 0
*      "check ", ": got ", ", want "
T$MSG1 BYTE 99,104,101,99,107,32,0
T$MSG2 BYTE 58,32,103,111,116,32,0
T$MSG3 BYTE 44,32,119,97,110,116,32,0
       EVEN
       END
