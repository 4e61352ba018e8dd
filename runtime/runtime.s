* kestrel run-time support library for the TMS9900
*
* Assembled first, in front of the compiled program. It starts the
* program, provides the registers that compiled code relies on, the call,
* return and push code, the arithmetic, shift, comparison and switch
* routines, and the console routines that C programs call as functions.
*
* Registers while compiled code runs (compiled code never loads R10,
* R12, R13 or R15, and never writes R11 itself):
*   R8   primary register: every value and every function result
*   R7   R9   scratch of compiled code
*   R10  address of the low byte of R8 (WP+17): byte loads and stores
*        of compiled code move their byte through "*R10"
*   R11  return address of every BL
*   R12  entry of CALL: a direct call is "BL *R12" and a DATA word
*        holding the callee's address
*   R13  entry of RETURN: a function returns with "B *R13"
*   R14  stack pointer: points at the top word, the stack grows down
*   R15  the instruction word >1000 (a JMP to the next word): "BL R15"
*        executes it in the workspace and so reaches RPUSH, which
*        pushes R8. Its content is also the true value of the || and
*        && operators, so it must not be 0
*   R0 to R6 are never used by compiled code: the routines here may
*   destroy them, and they do not preserve R7 or R9 either
*
* Memory layout:
*   >0100 upward   this library (the workspace WS and RPUSH among it),
*                  then the compiled program with its data
*   below >FFE0    the stack; R14 starts at >FFE0, so the first word
*                  pushed lands at >FFDE. Nothing checks that the stack
*                  stays clear of the program: deep recursion overwrites
*                  the highest data first
*   >FFE0->FFEF    unused gap between the stack and the console device
*   >FFF0->FFFF    the console device
*
* Frames of a function: at its entry R14 points at the return address,
* and argument i of n (0 being the first in the call) lies at offset
* 2n-2i from R14: the last argument at 2, the first at 2n. The caller
* pushes the arguments from left to right and removes them afterwards.
*
       DEF  START,C$CALL,C$CIND
       DEF  C$DIV,C$REM,C$ASR,C$ASL
       DEF  C$EQ,C$NE,C$LT,C$LE,C$GT,C$GE
       DEF  C$ULT,C$ULE,C$UGT,C$UGE,C$LNEG,C$SWCH
       DEF  GETCHA,GETS,PUTCHA,PUTS,LOCATE,POLL,TSCRN,EXIT
       REF  MAIN
*
* The console device: a write to >FFF0 writes a character, a read of
* >FFF2 reads one (>FFFF at the end of the input), >FFF4 tells whether
* one waits, a write to >FFF6 ends the run with that exit status.
*
* START: load the workspace and the fixed registers, call MAIN as
* compiled code calls any function, and end the run with MAIN's value
* as the exit status (its low 8 bits).
*
START  LWPI WS
       LI   R14,>FFE0
       LI   R10,WS+17
       LI   R12,CALL
       LI   R13,RETURN
       LI   R15,>1000
       BL   *R12
       DATA MAIN
       MOV  R8,@>FFF6
*      the device has ended the run; should it not have, stay here
R$HALT JMP  R$HALT
*
* CALL, entered by "BL *R12": R11 points at the DATA word that holds
* the callee's address. Pushes the address of the word after it (the
* return address) and jumps to the callee. Destroys R0.
*
CALL   MOV  *R11+,R0
       DECT R14
       MOV  R11,*R14
       B    *R0
*
* RETURN, entered by "B *R13" with R14 at the function's entry value:
* pops the return address and continues there. R8 is kept.
*
RETURN MOV  *R14+,R11
       B    *R11
*
* C$CALL: the word in which compiled code stores the callee's address
* before an indirect call.
*
C$CALL DATA 0
*
* C$CIND, entered by "BL @C$CIND": an indirect call of the function
* whose address is in C$CALL, with the arguments already pushed. Pushes
* the return address like CALL and jumps to the callee. Destroys R0.
*
C$CIND DECT R14
       MOV  R11,*R14
       MOV  @C$CALL,R0
       B    *R0
*
* C$DIV and C$REM: signed 16-bit division, entered by "BL @C$DIV" or
* "BL @C$REM" with the dividend on top of the stack (removed here) and
* the divisor in R8. The quotient is truncated towards zero; the
* remainder has the sign of the dividend, so that a = (a/b)*b + a%b.
* The result is left in R8, with the status bits set from it.
*   -32768 / -1 = -32768 (the quotient 32768 wraps), -32768 % -1 = 0
*   a / 0 = 0 and a % 0 = a
* Destroys R0 to R6.
*
C$DIV  CLR  R6
       JMP  R$DIV
C$REM  SETO R6
R$DIV  MOV  *R14+,R1
       MOV  R8,R4
       JNE  R$DNZ
*      division by zero: quotient 0, remainder the dividend
       MOV  R6,R6
       JEQ  R$DEND
       MOV  R1,R8
       JMP  R$DEND
*      divide the magnitudes; ABS leaves >8000 as >8000, which the
*      unsigned DIV takes as 32768
R$DNZ  MOV  R1,R5
       XOR  R8,R5
       MOV  R1,R3
       ABS  R3
       ABS  R4
       CLR  R2
       DIV  R4,R2
       MOV  R6,R6
       JNE  R$DREM
*      quotient: negative when the operands' signs differ
       MOV  R2,R8
       MOV  R5,R5
       JLT  R$DNEG
       JMP  R$DEND
*      remainder: negative when the dividend is
R$DREM MOV  R3,R8
       MOV  R1,R1
       JLT  R$DNEG
       JMP  R$DEND
R$DNEG NEG  R8
R$DEND MOV  R8,R8
       B    *R11
*
* C$ASR and C$ASL: arithmetic shift right and left, entered by
* "BL @C$ASR" or "BL @C$ASL" with the value on top of the stack
* (removed here) and the count in R8. The result is left in R8, with
* the status bits set from it.
*   count 0 leaves the value unchanged, counts 1 to 15 shift by that
*   many places;
*   a count taken as unsigned of 16 or more (so every negative count as
*   well) shifts every bit out: C$ASR gives -1 for a negative value
*   and 0 otherwise, C$ASL gives 0.
* The shift by register counts 0 as 16, so a count of 0 never reaches
* it. Destroys R0 and R1.
*
C$ASR  MOV  *R14+,R1
       MOV  R8,R0
       JEQ  R$SEND
       CI   R0,16
       JHE  R$ASRF
       SRA  R1,0
       JMP  R$SEND
R$ASRF SRA  R1,15
       JMP  R$SEND
C$ASL  MOV  *R14+,R1
       MOV  R8,R0
       JEQ  R$SEND
       CI   R0,16
       JHE  R$ASLF
       SLA  R1,0
       JMP  R$SEND
R$ASLF CLR  R1
R$SEND MOV  R1,R8
       B    *R11
*
* The comparisons, entered by "BL @C$xx" with the left operand on top
* of the stack (removed here) and the right operand in R8. Each leaves
* 1 in R8 when the relation holds and 0 when it does not, with the
* status bits set from R8. C$LT, C$LE, C$GT and C$GE compare signed
* values; C$ULT, C$ULE, C$UGT and C$UGE compare unsigned ones
* (addresses). Destroys R0.
*
C$EQ   MOV  *R14+,R0
       C    R0,R8
       JEQ  R$TRUE
       JMP  R$FALS
C$NE   MOV  *R14+,R0
       C    R0,R8
       JNE  R$TRUE
       JMP  R$FALS
C$LT   MOV  *R14+,R0
       C    R0,R8
       JLT  R$TRUE
       JMP  R$FALS
C$LE   MOV  *R14+,R0
       C    R0,R8
       JGT  R$FALS
       JMP  R$TRUE
C$GT   MOV  *R14+,R0
       C    R0,R8
       JGT  R$TRUE
       JMP  R$FALS
C$GE   MOV  *R14+,R0
       C    R0,R8
       JLT  R$FALS
       JMP  R$TRUE
C$ULT  MOV  *R14+,R0
       C    R0,R8
       JL   R$TRUE
       JMP  R$FALS
C$ULE  MOV  *R14+,R0
       C    R0,R8
       JLE  R$TRUE
       JMP  R$FALS
C$UGT  MOV  *R14+,R0
       C    R0,R8
       JH   R$TRUE
       JMP  R$FALS
C$UGE  MOV  *R14+,R0
       C    R0,R8
       JHE  R$TRUE
       JMP  R$FALS
*
* C$LNEG, entered by "BL @C$LNEG": R8 becomes 1 when it was 0 and 0
* otherwise, with the status bits set from it.
*
C$LNEG MOV  R8,R8
       JEQ  R$TRUE
R$FALS CLR  R8
       JMP  R$BOOL
R$TRUE LI   R8,1
R$BOOL MOV  R8,R8
       B    *R11
*
* C$SWCH, entered by "BL @C$SWCH" with the switch value in R8. The
* call is followed by the case table: pairs of words (the case label's
* address, the case value), ended by a 0 word. Jumps to the label of
* the first pair whose value equals R8; when none does, continues after
* the 0 word. No label lies at address 0, so a 0 word in the place of a
* label always ends the table. R8 is kept. Destroys R0.
*
C$SWCH MOV  *R11+,R0
       JEQ  R$SWNO
       C    *R11+,R8
       JNE  C$SWCH
       B    *R0
R$SWNO B    *R11
*
* The console routines, called from C as functions ("BL *R12" and a
* DATA word); each returns with "B *R13", its result in R8. They
* destroy R0 to R6.
*
* PUTCHA(c): writes the character c (the low 8 bits of the argument)
* to the standard output; returns c & 255.
*
PUTCHA MOV  R14,R1
       INCT R1
       MOV  *R1,R8
       ANDI R8,>00FF
       MOV  R8,@>FFF0
       B    *R13
*
* GETCHA(): the next byte of the standard input (0 to 255), or -1 at
* the end of the input.
*
GETCHA MOV  @>FFF2,R8
       B    *R13
*
* PUTS(s): writes the zero-terminated string at s, then a newline.
* Returns 0.
*
PUTS   MOV  R14,R1
       INCT R1
       MOV  *R1,R1
R$PSLP MOVB *R1+,R0
       JEQ  R$PSNL
       MOVB R0,@>FFF0
       JMP  R$PSLP
R$PSNL LI   R0,10
       MOV  R0,@>FFF0
       CLR  R8
       B    *R13
*
* GETS(buf): reads one line of the standard input into buf, without its
* newline and ended by a 0 byte, and returns buf. A line that the end
* of the input cuts short is returned as it is. When the input has
* already ended, nothing is stored and the result is 0. The length is
* not limited: buf must hold the longest line.
*
GETS   MOV  R14,R1
       INCT R1
       MOV  *R1,R1
       MOV  R1,R2
R$GSLP MOV  @>FFF2,R0
       CI   R0,10
       JEQ  R$GSND
       CI   R0,>FFFF
       JEQ  R$GSEF
       SWPB R0
       MOVB R0,*R2+
       JMP  R$GSLP
R$GSEF C    R2,R1
       JNE  R$GSND
       CLR  R8
       B    *R13
R$GSND CLR  R0
       MOVB R0,*R2
       MOV  R1,R8
       B    *R13
*
* LOCATE(row, col): moves the cursor with the ANSI escape ESC [ row ;
* col H; row and col are written as given, in unsigned decimal, so the
* top left corner is LOCATE(1, 1). Returns 0.
*
LOCATE BL   @R$CSI
       MOV  R14,R1
       AI   R1,4
       MOV  *R1,R1
       BL   @R$DEC
       LI   R0,59
       MOV  R0,@>FFF0
       MOV  R14,R1
       INCT R1
       MOV  *R1,R1
       BL   @R$DEC
       LI   R0,72
       MOV  R0,@>FFF0
       CLR  R8
       B    *R13
*
* TSCRN(fg, bg): sets the colours with the ANSI escape
* ESC [ 30+fg ; 40+bg m, the numbers in unsigned decimal: fg and bg are
* the ANSI colours 0 (black) to 7 (white). Returns 0.
*
TSCRN  BL   @R$CSI
       MOV  R14,R1
       AI   R1,4
       MOV  *R1,R1
       AI   R1,30
       BL   @R$DEC
       LI   R0,59
       MOV  R0,@>FFF0
       MOV  R14,R1
       INCT R1
       MOV  *R1,R1
       AI   R1,40
       BL   @R$DEC
       LI   R0,109
       MOV  R0,@>FFF0
       CLR  R8
       B    *R13
*
* POLL(): 1 when a byte of the standard input can be read without
* waiting, else 0. Nothing is read.
*
POLL   MOV  @>FFF4,R8
       B    *R13
*
* EXIT(n): ends the run with the exit status n & 255.
*
EXIT   MOV  R14,R1
       INCT R1
       MOV  *R1,R0
       MOV  R0,@>FFF6
R$EXHL JMP  R$EXHL
*
* R$CSI, entered by "BL @R$CSI": writes ESC [, the start of an ANSI
* escape. Destroys R0.
*
R$CSI  LI   R0,27
       MOV  R0,@>FFF0
       LI   R0,91
       MOV  R0,@>FFF0
       B    *R11
*
* R$DEC, entered by "BL @R$DEC": writes R1 in unsigned decimal. The
* digits are collected on the stack, least significant first, and
* written back from it. Destroys R1 to R5.
*
R$DEC  CLR  R5
R$DCLP CLR  R2
       MOV  R1,R3
       LI   R4,10
       DIV  R4,R2
       AI   R3,48
       DECT R14
       MOV  R3,*R14
       INC  R5
       MOV  R2,R1
       JNE  R$DCLP
R$DCWR MOV  *R14+,R3
       MOV  R3,@>FFF0
       DEC  R5
       JNE  R$DCWR
       B    *R11
*
* The workspace, and the push code right after it: "BL R15" executes
* R15's word >1000 (JMP to the next word), which is RPUSH.
*
       EVEN
WS     BSS  32
RPUSH  DECT R14
       MOV  R8,*R14
       B    *R11
       END
