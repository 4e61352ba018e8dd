/* Three pointer slots but two strings; C sets the last to null. */
char *t[3] = {"x", "y"};
