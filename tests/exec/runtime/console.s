* The console routines, called as compiled code calls functions. The
* standard input holds "x", a newline, "hello", a newline and "ab"
* without a newline. The run ends through EXIT with 7 plus the number
* of failures.
*
       DEF  MAIN
       REF  PUTCHA,GETCHA,PUTS,GETS,LOCATE,TSCRN,POLL,EXIT
       REF  TCHECK,T$FAIL
*
MAIN   MOV  R14,@ENTRY
*      input is waiting
       BL   *R12
       DATA POLL
       LI   R9,1
       BL   @TCHECK
*      PUTCHA writes the low byte of its argument and returns it
       LI   R8,65
       BL   R15
       BL   *R12
       DATA PUTCHA
       INCT R14
       LI   R9,65
       BL   @TCHECK
       LI   R8,>1142
       BL   R15
       BL   *R12
       DATA PUTCHA
       INCT R14
       LI   R9,>42
       BL   @TCHECK
*      PUTS adds the newline and returns 0
       LI   R8,HI
       BL   R15
       BL   *R12
       DATA PUTS
       INCT R14
       CLR  R9
       BL   @TCHECK
*      GETCHA: "x", then the newline
       BL   *R12
       DATA GETCHA
       LI   R9,120
       BL   @TCHECK
       BL   *R12
       DATA GETCHA
       LI   R9,10
       BL   @TCHECK
*      GETS: a whole line, then one that the end of the input cuts short
       BL   @LINE
       LI   R9,BUF
       BL   @TCHECK
       BL   @SHOW
       BL   @LINE
       LI   R9,BUF
       BL   @TCHECK
       BL   @SHOW
*      at the end: GETS gives 0 and leaves the buffer; GETCHA gives -1
       BL   @LINE
       CLR  R9
       BL   @TCHECK
       BL   @SHOW
       BL   *R12
       DATA GETCHA
       SETO R9
       BL   @TCHECK
*      LOCATE(3, 12), TSCRN(1, 0), TSCRN(7, 4), LOCATE(0, 65535)
       LI   R8,3
       BL   R15
       LI   R8,12
       BL   R15
       BL   *R12
       DATA LOCATE
       AI   R14,4
       CLR  R9
       BL   @TCHECK
       LI   R8,1
       BL   R15
       CLR  R8
       BL   R15
       BL   *R12
       DATA TSCRN
       AI   R14,4
       CLR  R9
       BL   @TCHECK
       LI   R8,7
       BL   R15
       LI   R8,4
       BL   R15
       BL   *R12
       DATA TSCRN
       AI   R14,4
       CLR  R9
       BL   @TCHECK
       CLR  R8
       BL   R15
       SETO R8
       BL   R15
       BL   *R12
       DATA LOCATE
       AI   R14,4
       CLR  R9
       BL   @TCHECK
       MOV  R14,R8
       MOV  @ENTRY,R9
       BL   @TCHECK
*      EXIT(7 + failures) ends the run; nothing after it is reached
       LI   R0,10
       MOV  R0,@>FFF0
       LI   R8,7
       A    @T$FAIL,R8
       BL   R15
       BL   *R12
       DATA EXIT
       LI   R8,33
       MOV  R8,@>FFF0
       B    *R13
*
* LINE: GETS(BUF), the result in R8. SHOW: PUTS(BUF), checked for 0.
*
LINE   MOV  R11,@RET
       LI   R8,BUF
       BL   R15
       BL   *R12
       DATA GETS
       INCT R14
       MOV  @RET,R11
       B    *R11
SHOW   MOV  R11,@RET
       LI   R8,BUF
       BL   R15
       BL   *R12
       DATA PUTS
       INCT R14
       CLR  R9
       BL   @TCHECK
       MOV  @RET,R11
       B    *R11
*
ENTRY  DATA 0
RET    DATA 0
HI     BYTE 104,105,0
       EVEN
BUF    BSS  80
       END
