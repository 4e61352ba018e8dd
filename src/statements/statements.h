// Statements: the statement parser and the control statements.
#pragma once

#include "common/types.h"

int16 parsestatement();
void compoundstatement();
void localdeclaration(int16 type);
// The ";" that ends a statement or a declaration list, which ends the statement's
// one report: taken, or reported missing.
void needsemicolon();
void returnstatement();
void breakstatement();
void continuestatement();

void ifstatement();
void whilestatement();
void dostatement();
void forstatement();
void switchstatement();
void casestatement();
void defaultstatement();
void gotostatement();
int16 labeldefinition();

void resetstatements();
