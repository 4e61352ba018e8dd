/* An extern without a type, then an extern array without a size. */
extern count;
extern char buf[];
