// State shared by the files of the source-input subsystem only.
#pragma once

#include "common/state.h"
#include "common/types.h"

// 1 while readactiveline runs: skipblanks then stays on the current line.
extern int16 inifline;
// 0 while copyasm runs: lines are neither rewritten nor copied as comment lines.
extern int16 ppenabled;

// The byte at srcpos as an unsigned value; 0 at the end of the line, and for
// a position that lies outside the line buffer.
inline int currentchar() {
    if (srcpos < 0 || srcpos >= LINESIZE) return 0;
    return static_cast<unsigned char>(srcline[srcpos]);
}

void resetunits();
void resetpreprocessor();
void reseterrors();
