// Declarations: global declarations and entry lists, the literal pool,
// function definitions with local declarations, initialisers of globals.
#pragma once

#include "common/types.h"

// Global declarations.
void globaldeclaration(int16 type, int16 storageclass);
void entrydeclaration();
int16 arraydimension();

// Literal pool.
void putlit(int16 size, int16 value);
int16 getlit(int16 position, int16 type);
void writepool(int16 size);

// Functions and locals.
void functiondefinition();
void argumentdeclaration(int16 type);
void localdeclaration(int16 type);

// Initialisers of defined globals.
int16 defineglobal(int16 identity, int16 type, int16 count);
int16 initvalue(int16 size, int16 identity, int16& remaining);

void resetdeclarations();
