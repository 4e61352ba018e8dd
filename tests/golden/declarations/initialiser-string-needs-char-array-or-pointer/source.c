/* Strings as values of an int, a char, an int array and an int pointer. */
int x = "ab";
char c = "ab";
int a[4] = "ab";
int *q = "z";
