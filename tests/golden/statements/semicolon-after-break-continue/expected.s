* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
F
C$2
       MOV     @X, 8
       JNE     $ + 6
       B       @C$3
       B       @C$3
 ************************************ 
!! Error : Missing semicolon ';'.
contin
^
 ************************************ 
       B       @C$2
 ************************************ 
!! Error : Missing semicolon ';'.
}
^
 ************************************ 
       B       @C$2
C$3
       B       *13
       END
