#endif
#define 9 x
#define S "abc
#define C 'x
#include "missing.h"
#define L 1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1
extern int a[3;
int b;
