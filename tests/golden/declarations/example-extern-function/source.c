/* An extern int function, declared with an empty argument list. */
extern int f();
