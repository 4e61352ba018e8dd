* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
*int xx, yy, zz;
XX     BSS     2
YY     BSS     2
ZZ     BSS     2
*#asm
       DATA 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45
*main()
       DEF MAIN
MAIN
*{
*	xx = 1;
       LI      8, 1
       MOV     8, @XX
*	yy = 2;
       LI      8, 2
       MOV     8, @YY
*																																																																							if (xx && yy)  /* both are set */
       MOV     @XX, 8
       JNE     $ + 6
       B       @C$3
       MOV     @YY, 8
       JNE     $ + 6
       B       @C$3
       MOV     15, 8
       JMP     $ + 4
C$3
       S       8, 8
       JNE     $ + 6
       B       @C$2
*		zz = 3;
       LI      8, 3
       MOV     8, @ZZ
*	yy = 4;                                                                      /* at 79 */
C$2
       LI      8, 4
       MOV     8, @YY
*/* a comment line of ninety characters: read whole, counted once and echoed once        */
*#ifdef LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL
*	zz = 5;
*#endif
*}
       B       *13
       END
* 
*   17 source line(s) processed
* 
*   4  global symbol(s) used
*   0  (max) local symbols used
* 
*   0  error(s) found.
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    main     Function
*    xx       Variable   Int    1       0
*    yy       Variable   Int    1       0
*    zz       Variable   Int    1       0
* 
* Macros
* 
*    Name     Definition 
* 
*             
