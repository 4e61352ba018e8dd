* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
*f(a)
F
*int a;
*{
*if (a) return 1;
       MOV     14, 8

       INCT    8
       MOV     *8, 8
       JNE     $ + 6
       B       @C$2
       LI      8, 1
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    a        Variable   Int    2       0
       B       *13
*return 2;
C$2
       LI      8, 2
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    a        Variable   Int    2       0
       B       *13
*}
       END
* 
*   7  source line(s) processed
* 
*   1  global symbol(s) used
*   1  (max) local symbols used
* 
*   0  error(s) found.
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    f        Function
* 
* Macros
* 
*    Name     Definition 
* 
*             
