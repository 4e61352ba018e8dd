/* A global int whose constant initial value is stored with it. */
int x = 5;
