* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project
       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE
       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE
       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE
       REF  POLL,TSCRN,EXIT,C$CALL
X      BSS     2
Y      BSS     2
F
 ************************************ 
!! Error : Missing token '('.
if x) y = 1;
  ^
 ************************************ 
       MOV     @X, 8
       JNE     $ + 6
       B       @C$2
       LI      8, 1
       MOV     8, @Y
C$2
C$3
       MOV     @X, 8
 ************************************ 
!! Error : Missing token ')'.
while (x y = 2;
        ^
 ************************************ 
       JNE     $ + 6
       B       @C$4
       LI      8, 2
       MOV     8, @Y
       B       @C$3
C$4
C$7
       MOV     @X, 8
       DEC     @X
 ************************************ 
!! Error : Missing token 'while'.
do x--; x = 5;
       ^
 ************************************ 
C$5
       LI      8, 5
       MOV     8, @X
       JNE     $ + 6
       B       @C$6
       B       @C$7
C$6
C$10
       MOV     @X, 8
       DEC     @X
C$8
       MOV     @X, 8
       JNE     $ + 6
       B       @C$9
       B       @C$10
C$9
 ************************************ 
!! Error : Missing semicolon ';'.
y = 3;
^
 ************************************ 
       LI      8, 3
       MOV     8, @Y
       S       8, 8
       MOV     8, @X
 ************************************ 
!! Error : Missing semicolon ';'.
for (x = 0 x; x) ;
          ^
 ************************************ 
C$13
       MOV     @X, 8
       JNE     $ + 6
       B       @C$12
       B       @C$14
C$11
       MOV     @X, 8
       B       @C$13
C$14
       B       @C$11
C$12
 ************************************ 
!! Error : Construct used out of context.
case 7: x = 1;
   ^
 ************************************ 
C$15
       LI      8, 1
       MOV     8, @X
 ************************************ 
!! Error : Construct used out of context.
defaul: x = 2;
     ^
 ************************************ 
C$16
       LI      8, 2
       MOV     8, @X
 ************************************ 
!! Error : Illegal identifier name.
goto ;
    ^
 ************************************ 
 ************************************ 
!! Error : Missing semicolon ';'.
goto done
^
 ************************************ 
       B       @C$17
 ************************************ 
!! Error : Missing semicolon ';'.
done: ;
^
 ************************************ 
C$17
       B       *13
G
       DECT    14
       MOV     14, 8


       BL      15
       LI      8, 1
       MOV     *14+, 9
       MOV     8, *9
 ************************************ 
!! Error : Symbol is not a label.
goto v;
     ^
 ************************************ 
       B       @C$-2
H
       DECT    14
       MOV     14, 8


       BL      15
       LI      8, 1
       MOV     *14+, 9
       MOV     8, *9
       INCT    14
 ************************************ 
!! Error : Construct used out of context.
goto out;
   ^
 ************************************ 
       B       @C$22
C$22
       B       *13
S
       MOV     @X, 8
       B       @C$27
C$28
 ************************************ 
!! Error : Must be a constant value.
case : x = 1;
    ^
 ************************************ 
       LI      8, 1
       MOV     8, @X
C$29
 ************************************ 
!! Error : Missing token ':'.
case 2 x = 2;
      ^
 ************************************ 
       LI      8, 2
       MOV     8, @X
 ************************************ 
!! Error : Missing token ':'.
defaul x = 3;
      ^
 ************************************ 
C$30
       LI      8, 3
       MOV     8, @X
 ************************************ 
!! Error : Symbol is already defined.
defaul: x = 4;
     ^
 ************************************ 
C$31
       LI      8, 4
       MOV     8, @X
       B       @C$26
C$27
       BL      @C$SWCH
       DATA    C$28,0
       DATA    C$29,2
       DATA    0
       B       @C$31
C$26
       B       *13
       END
