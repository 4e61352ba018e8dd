// State shared by the files of the source-input subsystem only.
#pragma once

#include "common/types.h"

// 1 while readactiveline runs: skipblanks then stays on the current line.
extern int16 inifline;
// 0 while copyasm runs: lines are neither rewritten nor copied as comment lines.
extern int16 ppenabled;

void resetunits();
void resetpreprocessor();
void reseterrors();
