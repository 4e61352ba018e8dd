* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
F
       DECT    14
       MOV     14, 8


       BL      15
       LI      8, 1
       MOV     *14+, 9
       MOV     8, *9
 ************************************ 
!! Error : Construct used out of context.
goto out;
   ^
 ************************************ 
       B       @C$2
C$2
       LI      8, 7
       B       *13
       END
