* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
       REF     COUNT
       REF     BUF
       REF     F
A      BSS     2
P      DATA    0
C      BSS     1
       EVEN
 ************************************ 
!! Error : Symbol is already defined.
int f();
    ^
 ************************************ 
       DEF     MAIN
       DEF     F
X      BSS     2
 ************************************ 
!! Error : Symbol is already defined.
char c;
     ^
 ************************************ 
C      BSS     1
       EVEN
 ************************************ 
!! Error : Symbol is already defined.
int a[10];
    ^
 ************************************ 
A      BSS     20
 ************************************ 
!! Error : Symbol is already defined.
int *p;
     ^
 ************************************ 
P      DATA    0
V      DATA    0
       EVEN
 ************************************ 
!! Error : Symbol is already defined.
int x = 5;
    ^
 ************************************ 
X
       DATA    5
 ************************************ 
!! Error : Symbol is already defined.
int a[5] = {1, 2};
    ^
 ************************************ 
A
       DATA    1,2
       BSS     6
S
       BYTE    104,105,0
       EVEN
 ************************************ 
!! Error : Symbol is already defined.
char s[8] = "hi";
     ^
 ************************************ 
S
       BYTE    104,105,0
       BSS     5
       EVEN
M
       DATA    C$5
C$5
       BYTE    104,105,0
       EVEN
T
       DATA    C$6
       DATA    C$6+2
       BSS     2
C$6
       BYTE    120,0,121,0
       EVEN
       END
