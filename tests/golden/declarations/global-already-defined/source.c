/* The same global int is declared on two lines running. */
int x;
int x;
