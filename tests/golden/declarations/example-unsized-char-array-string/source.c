/* The string sets the size: two letters and the zero, three bytes. */
char s[] = "hi";
