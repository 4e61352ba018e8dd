/* The one line that source.c brings in through its #include. */
int x;
