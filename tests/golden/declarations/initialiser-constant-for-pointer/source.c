/* A char pointer whose initial value is a number, not a string. */
char *p = 7;
