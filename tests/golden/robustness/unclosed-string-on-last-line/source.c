int x;
char *s = "abc
