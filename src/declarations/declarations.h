// Declarations: global declarations and entry lists, the literal pool,
// function definitions with their arguments, initialisers of globals.
#pragma once

#include "common/state.h"
#include "common/types.h"

// Global declarations.
void globaldeclaration(int16 type, int16 storageclass);
void entrydeclaration();
// The end of a declaration list: its ";" (not taken) or the end of the input.
bool atlistend();
int16 arraydimension();
// The second dimension, which gives the row size: 1 when there is none.
int16 seconddimension();

// Literal pool. The cells are literalpool.cpp's own: declared here for its unit tests.
extern int16 littab[LITCELLS];
void putlit(int16 size, int16 value);
// Appends a value of 1 or 2 bytes to the pool, or reports the pool full.
void appendlit(int16 size, int16 value);
int16 getlit(int16 position, int16 type);
void writepool(int16 size);

// Functions and locals.
void functiondefinition();
void argumentdeclaration(int16 type);

// Initialisers of defined globals.
int16 defineglobal(int16 identity, int16 type, int16 count);
int16 initvalue(int16 size, int16 identity, int16& remaining);

void resetpool();           // the pool's part of resetdeclarations
void resetdeclarations();
