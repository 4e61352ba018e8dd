int a;
#asm
  MOV R1, R2
/* copied as it is
