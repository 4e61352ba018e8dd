* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X
 ************************************ 
!! Error : Must be pointer or array type.
int x = "ab";
           ^
 ************************************ 
       DATA    97,0
C
 ************************************ 
!! Error : Must be pointer or array type.
char c = "ab";
            ^
 ************************************ 
       BYTE    97,98,0
       EVEN
A
 ************************************ 
!! Error : Must be pointer or array type.
int a[4] = "ab";
              ^
 ************************************ 
       DATA    97,0
       BSS     2
Q
 ************************************ 
!! Error : Must be pointer or array type.
int *q = "z";
           ^
 ************************************ 
       DATA    C$4
C$4
       DATA    122
       END
