/* An array of char pointers with neither a size nor values. */
char *v[];
