/* The first declaration has no semicolon, and a second int follows it. */
int x
int y;
