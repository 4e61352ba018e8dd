/* 200 * 200 is 40000 bytes, above 32767, the largest signed sixteen-bit number. */
char c[200][200];
int b;
