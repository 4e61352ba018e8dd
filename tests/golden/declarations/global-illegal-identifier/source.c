/* A digit opens a name in an int list and in an entry list. */
int a, 5x;
entry 9, g;
