// Shared between the two halves of the statement subsystem only.
#pragma once

#include "common/types.h"

// A loop or switch being compiled: where break and continue go.
struct LoopFrame {
    int16 stackoffset;    // stackoff when the statement began
    int16 continuelabel;  // 0 in the frame of a switch
    int16 exitlabel;
};

// A case of an open switch: its label and its value.
struct CaseEntry {
    int16 label;
    int16 value;
};

// The loop queue: a frame for every open loop and switch. pushloop fills the
// caller's frame and pushes a copy: 1 when it was pushed, 0 when the queue was full.
int16 pushloop(LoopFrame& frame);
void popframe();
void clearcontinue();          // sets the top frame's continuelabel to 0
LoopFrame* innermostframe();   // nullptr after reporting
LoopFrame* innermostloop();    // nullptr after reporting

// The open block, statement.cpp's own; declared here for the unit tests.
extern int16 blockalloc;   // bytes of locals declared in the open block, -1 when closed
extern int16 blockdepth;   // blocks open in the function

// Puts the switch state (case table, its free position, the default label) and the
// loop queue into their starting condition.
void resetcontrol();
