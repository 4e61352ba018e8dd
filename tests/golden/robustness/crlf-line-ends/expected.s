* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
*#define N 3
*int x;
X      BSS     2
*main()
       DEF MAIN
MAIN
*{
*	x = N;
       LI      8, 3
       MOV     8, @X
*#asm
  DATA N
*	"ab";
       LI      8, C$1
*}
       B       *13
C$1    BYTE    97,98,0
       EVEN
       END
* 
*   11 source line(s) processed
* 
*   2  global symbol(s) used
*   0  (max) local symbols used
* 
*   0  error(s) found.
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    x        Variable   Int    1       0
*    main     Function
* 
* Macros
* 
*    Name     Definition 
* 
*    N        3
