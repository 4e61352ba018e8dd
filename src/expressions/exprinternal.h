// Helpers shared by the files of the expression parser; not used outside it.
#pragma once

#include "common/types.h"

// The deepest nesting that parseassign and parseunary each accept.
constexpr int16 MAXEXPRDEPTH = 200;

// The symbol entry a descriptor names. A descriptor without a table reads the
// global table, and a position outside its table reads as an all-zero entry.
SymbolEntry& descentry(const LvalueInfo& desc);

// Recovery when an expression nests too deeply: report, clear R8, skip the token.
void depthoverflow();

void resetassigndepth();
void resetunarydepth();
