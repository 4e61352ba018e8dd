/*
 * open.h ends inside a comment, whose closing mark stands before j.
 */
#include "open.h"
still in the comment */ int j;
int k;
