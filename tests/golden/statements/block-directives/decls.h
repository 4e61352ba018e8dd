/* Read inside the body of g, so both names become its locals. */
int c;
char d;
