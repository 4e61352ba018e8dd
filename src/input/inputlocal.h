// State shared by the files of the source-input subsystem only.
#pragma once

#include "common/state.h"
#include "common/types.h"

// 1 while readactiveline runs: skipblanks then stays on the current line.
extern int16 inifline;
// 0 while copyasm runs: lines are neither rewritten nor copied as comment lines.
extern int16 ppenabled;
// The end of the text stored in macrotab. The preprocessor's own: declared here only
// for the unit tests, which look into the table.
extern int16 macroend;

// ---- Raw lines kept for located reports -------------------------------------------
constexpr int UNITNAMESIZE = 88;   // an -i name or an include name, and a zero byte
// The 80 characters of a rewritten line come from at most 80 raw lines, and the
// rewrite may have read one more that gave it nothing.
constexpr int KEPTLINES = 81;

struct KeptLine {
    char text[LINESIZE];       // as read and trimmed, before the rewrite
    char file[UNITNAMESIZE];   // the name it was opened by, or <stdin>
    int16 line;                // its number within that file, from 1
};

extern KeptLine keptlines[KEPTLINES];
extern int16 keptentry;   // the entry of the raw line read last
extern int16 keptnext;    // where readrawline keeps the next line it reads
extern int16 srcisraw;    // 1 while srcline holds that raw line, 0 once it holds its rewrite

// The name a unit was opened by; <stdin> for unit 0.
const char* unitname(int16 unit);

// Where a caret at the given index of srcline stands in the source.
struct SourcePlace {
    const char* file;
    const char* text;   // the whole raw line
    int16 line;
    int16 column;       // from 1; one past the end for the end of the input
};
SourcePlace caretplace(int16 index);

void resetunits();
void resetpreprocessor();
void reseterrors();
