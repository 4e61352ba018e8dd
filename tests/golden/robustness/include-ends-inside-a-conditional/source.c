/* The #endif below b has its #ifdef in inc.h, not here. */
int a;
#include "inc.h"
int b;
#endif
int c;
