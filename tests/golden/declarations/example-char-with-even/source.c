/* One global char without a value, a single byte of storage. */
char c;
