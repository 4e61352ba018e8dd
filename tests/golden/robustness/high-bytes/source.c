/* café ÿ€ */ int a;
char s[] = "étéÿ";
 int b;
int c;
