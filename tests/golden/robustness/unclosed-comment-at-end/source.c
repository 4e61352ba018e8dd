int a;
int b; /* never
closed
