/* One list with two declarators; the star applies to p alone. */
int a, *p;
