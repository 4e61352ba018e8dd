/* The whole source is one global int; no function or statement follows. */
int x;
