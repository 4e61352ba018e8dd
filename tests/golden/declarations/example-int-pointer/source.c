/* A global pointer to int, declared without an initial value. */
int *p;
