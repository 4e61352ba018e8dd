/* No semicolon ends the first line, so the next int follows a directly. */
int a
int b;
