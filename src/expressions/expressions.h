// Expressions: the binary operator levels, unary, postfix and primary
// expressions, and the constant and string literal readers.
#pragma once

#include "common/types.h"

// Binary operator levels.
void exprvalue();
LvalueFlag parseassign(LvalueInfo& desc);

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
