/* The dimension is a name, n, that no #define here makes constant. */
int v[n];
