* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
*int x;
X      BSS     2
*main()
       DEF MAIN
MAIN
*{
*	x = 1;                                                                                                                                                                                                                                                  x = 2;
 ************************************ 
!! Error : Input line is too long.
	x = 1;                                                                                                                                                                                                                                                  x = 2;
                                                                                                                                                                                                                                                              ^
 ************************************ 
       LI      8, 1
       MOV     8, @X
       LI      8, 2
       MOV     8, @X
*}
       B       *13
       END
* 
*   6  source line(s) processed
* 
*   2  global symbol(s) used
*   0  (max) local symbols used
* 
*   1  error(s) found.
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
*             
