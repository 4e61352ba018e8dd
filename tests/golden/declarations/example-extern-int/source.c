/* An extern int: the name is declared, no storage is reserved. */
extern int count;
