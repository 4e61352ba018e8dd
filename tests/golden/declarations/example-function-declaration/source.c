/* A function declared without extern and without a body to define it. */
int f();
