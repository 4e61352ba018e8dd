// State shared by the files of the source-input subsystem only.
#pragma once

#include "common/types.h"

// 1 while readactiveline runs: skipblanks then stays on the current line.
extern int16 inifline;
// 0 while copyasm runs: lines are neither rewritten nor copied as comment lines.
extern int16 ppenabled;
// The end of the text stored in macrotab. The preprocessor's own: declared here only
// for the unit tests, which look into the table.
extern int16 macroend;

void resetunits();
void resetpreprocessor();
void reseterrors();
