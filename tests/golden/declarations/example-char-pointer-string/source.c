/* A global char pointer that starts at the address of a string. */
char *m = "hi";
