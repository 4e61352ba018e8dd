// Helpers shared by the files of the expression parser; not used outside it.
#pragma once

#include "common/types.h"

// The deepest nesting that parseassign and parseunary each accept.
constexpr int16 MAXEXPRDEPTH = 200;

// Recovery when an expression nests too deeply: report, clear the primary register, skip the token.
void depthoverflow();

void resetassigndepth();
void resetunarydepth();
