* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
TOTAL  BSS     2
       DEF MAIN
MAIN
       DECT    14
       MOV     14, 8


       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
       LI      8, C$1
       BL      15
 ************************************ 
!! Error : Missing token ')'.
  puts("sum" ;
            ^
 ************************************ 
       BL      *12
       DATA    PUTS
       INCT    14
       MOV     14, 8


       BL      15
       MOV     @TOTAL, 8
       BL      15
       MOV     14, 8

       AI      8, 4
 ************************************ 
!! Error : Missing token ')'.
 i =  total + (i ;
                ^
 ************************************ 
       MOV     *8, 8
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     @TOTAL, 8
       INCT    14
       B       *13
C$1    BYTE    115,117,109,0
       EVEN
       END
