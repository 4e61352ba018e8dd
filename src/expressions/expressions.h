// Expressions: the binary operator levels, unary, postfix and primary
// expressions, and the constant and string literal readers.
#pragma once

#include "common/types.h"

// Binary operator levels.
void exprvalue();
LvalueFlag parseassign(LvalueInfo& desc);
// A comma list whose value is left computed, as statements use it.
void expressionlist();
// A comma list parsed into desc; returns the flag of its last item. With fetcheach
// every item is fetched as it is parsed and desc starts afresh for the next (the
// flag is then 0); without, the items before the last are dropped unfetched and
// the next starts from their words.
LvalueFlag expressionlist(LvalueInfo& desc, bool fetcheach);

// Unary, postfix and primary expressions.
LvalueFlag parseunary(LvalueInfo& desc);
LvalueFlag parsepostfix(LvalueInfo& desc);
LvalueFlag parseoperand(LvalueInfo& desc);
void emitcall(const SymbolEntry* entry);   // nullptr: a call of the value just computed

// Constants and string literals. Each reader returns 1 and fills slot when it
// recognised its literal, else 0 with slot untouched.
int16 loadconstant(int16& slot);
int16 readhex(int16& slot);
int16 readdecimal(int16& slot);
int16 readcharconst(int16& slot);
int16 readstring(int16& slot);
int readescaped();

void resetexpressions();
