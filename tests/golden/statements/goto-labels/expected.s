* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
LAB    BSS     2
F
       B       @C$2
       LI      8, 1
       MOV     8, @X
C$2
       LI      8, 2
       MOV     8, @X
       MOV     @LAB, 8
 ************************************ 
!! Error : Missing semicolon ';'.
lab : x = 3;
   ^
 ************************************ 
       S       8, 8
       LI      8, 3
       MOV     8, @X
C$4
       LI      8, 4
       MOV     8, @X
       B       @C$4
G
       B       @C$7
 ************************************ 
!! Error : Construct used out of context.
{ int z; x = 5; }
    ^
 ************************************ 
       DECT    14
       LI      8, 5
       MOV     8, @X
       INCT    14
C$7
       B       *13
       END
