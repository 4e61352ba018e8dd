* C$ASR and C$ASL. Each row: value, count, value >> count, value << count.
* Counts 16 and above, and negative counts (which are 32768 and above
* taken unsigned), shift every bit out. The results are checked with
* their status bits, and R14 must end where it started.
*
       DEF  MAIN
       REF  C$ASR,C$ASL,TCHECK,TSTAT,TDONE
*
MAIN   MOV  R14,@ENTRY
       LI   R7,ROWS
LOOP   CI   R7,ROWEND
       JEQ  FINISH
       MOV  *R7+,@VA
       MOV  *R7+,@VB
       MOV  @VA,R8
       DECT R14
       MOV  R8,*R14
       MOV  @VB,R8
       BL   @C$ASR
       BL   @TSTAT
       MOV  *R7+,R9
       BL   @TCHECK
       MOV  @VA,R8
       DECT R14
       MOV  R8,*R14
       MOV  @VB,R8
       BL   @C$ASL
       BL   @TSTAT
       MOV  *R7+,R9
       BL   @TCHECK
       JMP  LOOP
FINISH MOV  R14,R8
       MOV  @ENTRY,R9
       BL   @TCHECK
       B    @TDONE
*
ENTRY  DATA 0
VA     DATA 0
VB     DATA 0
*
*      count 0 leaves the value alone (the shift instruction would take
*      it as 16)
ROWS   DATA 1,0,1,1
       DATA -1,0,-1,-1
       DATA >8000,0,>8000,>8000
       DATA 0,0,0,0
       DATA 1,1,0,2
       DATA -2,1,-1,-4
       DATA >4000,1,>2000,>8000
       DATA >8000,1,>C000,0
       DATA >1234,4,>0123,>2340
       DATA >F234,4,>FF23,>2340
       DATA >1234,8,>0012,>3400
       DATA 3,14,0,>C000
       DATA 1,15,0,>8000
       DATA >7FFF,15,0,>8000
       DATA -1,15,-1,>8000
       DATA >8000,15,-1,0
*      16 and more: all bits out, the sign fills a right shift
       DATA 1,16,0,0
       DATA -1,16,-1,0
       DATA >7FFF,16,0,0
       DATA 5,17,0,0
       DATA -5,100,-1,0
       DATA 5,32767,0,0
*      negative counts
       DATA 5,-1,0,0
       DATA -5,-1,-1,0
       DATA -5,-16,-1,0
       DATA 5,>8000,0,0
ROWEND
       END
