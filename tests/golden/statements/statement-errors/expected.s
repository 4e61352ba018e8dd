* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
Y      BSS     2
F
       LI      8, 1
       MOV     8, @X
 ************************************ 
!! Error : Missing semicolon ';'.
y = 2;
^
 ************************************ 
       LI      8, 2
       MOV     8, @Y
 ************************************ 
!! Error : Construct used out of context.
break;
    ^
 ************************************ 
 ************************************ 
!! Error : Construct used out of context.
contin;
     ^
 ************************************ 
 ************************************ 
!! Error : Missing semicolon ';'.
x = 3; }
^
 ************************************ 
       DECT    14
       LI      8, 3
       MOV     8, @X
       INCT    14
 ************************************ 
!! Error : Construct used out of context.
int b;
  ^
 ************************************ 
       DECT    14
       MOV     @X, 8
       B       @C$4
C$5
 ************************************ 
!! Error : Construct used out of context.
switch (x) { case 1: contin; }
                          ^
 ************************************ 
       B       @C$3
C$4
       BL      @C$SWCH
       DATA    C$5,1
       DATA    0
C$3
       LI      8, 1
       INCT    14
       B       *13
 ************************************ 
!! Error : Missing semicolon ';'.
}
^
 ************************************ 
G
       LI      8, 4
       MOV     8, @X
 ************************************ 
!! Error : Missing closing brace '}'.

^
 ************************************ 
 ************************************ 
!! Error : Missing closing brace '}'.

^
 ************************************ 
       B       *13
       END
