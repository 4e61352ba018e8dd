/* Eight bytes, of which "hi" fills three with its closing zero. */
char s[8] = "hi";
