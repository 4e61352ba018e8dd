/* The undeclared name j stands as a value, alone and between constants. */
int k = j;
int b[3] = {1, j, 2};
