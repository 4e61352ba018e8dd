* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
MY_CNT BSS     2
       REF     EXT_N
       DEF     ADD_1
ADD_1
       DECT    14
       MOV     14, 8
*   Get Address of Symbol to (Step 1)

       BL      15                      *   Stack Push
       MOV     14, 8
*   Get Address of Symbol to (Step 1)
       AI      8, 6                    *   Get Address of Symbol (Step 2)
       MOV     *8, 8
       BL      15                      *   Stack Push
       MOV     @EXT_N, 8
       A       *14+, 8                 *   Add Top-of-Stack to Primary Register
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
*   Get Address of Symbol to (Step 1)

       MOV     *8, 8
       MOV     8, @MY_CNT
       MOV     14, 8
*   Get Address of Symbol to (Step 1)

       MOV     *8, 8
       INCT    14
       B       *13                     *   Return From Subroutine
       END
