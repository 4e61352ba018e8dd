/* The whole source is one global int, a name and a semicolon. */
int y;
