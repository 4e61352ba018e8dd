/* counts the occurrences of "ab" */
int state, count;
/* The state is kept in a global between calls: an 'a' takes 0 to 1, a 'b' takes 1 to 2. */
step(c)
int c;
{
    switch (state) {
    case 0: if (c == 'a') state = 1; break;
    case 1: if (c == 'b') state = 2; else state = 0; break;
    case 2: count++; state = 0; break;
    default: state = 0;
    }
}
main()
{
    char *p;
    p = "aab";
    while (*p) step(*p++);
    return count;
}
