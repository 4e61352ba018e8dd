/* Three values for two elements, followed by two well-formed declarations. */
int a[2] = {1, 2, 3};
char *s = "q";
int b;
