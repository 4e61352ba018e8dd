/* The whole source is one declaration, a global int without a value. */
int x;
