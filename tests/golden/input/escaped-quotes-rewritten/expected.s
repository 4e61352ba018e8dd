* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
*#define QUOTE   '\''
*#define HI      "say \"hi\""
*char c = '\\';
C
       BYTE    92
       EVEN
*char s[] = "a \"b\" \\";
S
       BYTE    97,32,34,98,34,32,92,0
       EVEN
*main()
       DEF MAIN
MAIN
*{
*	putchar(QUOTE);
       LI      8, 39
       BL      15
       BL      *12
       DATA    PUTCHA
       INCT    14
*	puts(HI);
       LI      8, C$3
       BL      15
       BL      *12
       DATA    PUTS
       INCT    14
*	puts("\"  spaced  \""   );
       LI      8, C$3+9
       BL      15
       BL      *12
       DATA    PUTS
       INCT    14
*	5   =   '\''  ;
       LI      8, 5
 ************************************ 
!! Error : Must use an LVALUE type here.
 5 = '\'' ;
   ^
 ************************************ 
       LI      8, 39
*	c = '\''    '"';
       LI      8, 39
       MOVB    *10, @C
 ************************************ 
!! Error : Missing semicolon ';'.
 c = '\'' '"';
         ^
 ************************************ 
       LI      8, 34
*	c   =   '\"';
       LI      8, 34
       MOVB    *10, @C
*}
       B       *13
C$3    BYTE    115,97,121,32,34,104,105,34,0,34,32,32
       BYTE    115,112,97,99,101,100,32,32,34,0
       EVEN
       END
* 
*   14 source line(s) processed
* 
*   5  global symbol(s) used
*   0  (max) local symbols used
* 
*   2  error(s) found.
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    c        Variable   Char   1       0
*    s        Array      Char   0       1
*    putcha   Function
*    main     Function
*    puts     Function
* 
* Macros
* 
*    Name     Definition 
* 
*    QUOTE    '\''
*    HI       "say \"hi\""
