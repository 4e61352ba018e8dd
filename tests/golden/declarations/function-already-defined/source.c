/* v is a variable and then a function, g is declared before its body, and h has two bodies. */
int v;
int g();
v() {}
g() {}
h() {}
h() {}
