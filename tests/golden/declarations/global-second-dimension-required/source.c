/* The second dimension is empty for m and zero for n. */
int m[3][];
int n[2][0];
