// Symbol tables: global and local symbols, statement labels, and the listings of
// symbols and macros.
#pragma once

#include "common/types.h"

int16 lookupglobal(const char* name);
// The same; when the name is not found, freeslot is the empty slot where the probe
// stopped, or 0 when it went round the whole table without finding one.
int16 lookupglobal(const char* name, int16& freeslot);
// The slot where the probe for a name starts.
int16 hashslot(const char* name);
int16 declareglobal(const char* name, int16 identity, int16 type, int16 offset, int16 size);
int16 lookuplocal(const char* name);
int16 declarelocal(int16 identity, int16 type, int16 offset, int16 size);   // name in namebuf
int16 labelnumber();                                                          // name in namebuf
void resetlocals();
void releaselocals(int16 mark);
// Stores a new entry at localend (as declarelocal does once the name is known
// to be absent); reports "Compiler table overflow." when the table is full.
int16 storelocal(const char* name, int16 identity, int16 type, int16 offset, int16 size);

// The entry at a position of a table; NoTable with a position reads the global
// table. An all-zero entry for position 0 or a position outside its table, so no
// caller ever reads outside a table: keep every read of an entry going through here.
SymbolEntry& symbolentry(int16 table, int16 position);
// The entry an expression's descriptor names: a descriptor without a table reads
// the global table, and a position outside its table reads as an all-zero entry.
SymbolEntry& descentry(const LvalueInfo& desc);

// Listings (written only with -c).
void listglobals();
void listlocals();
void listsymbols(int16 table);
void listmacros();

void resetsymbols();
