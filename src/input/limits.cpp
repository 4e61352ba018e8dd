// The limits of the fixed tables and of the nesting of the parsers, reported alike.
#include "common/state.h"
#include "input/input.h"

bool checklimit(bool room) {
    if (!room) reporterror("Compiler table overflow.");
    return room;
}

// Each recursive parser counts its own depth, so that no source can exhaust the
// compiler's stack.
bool enterlevel(int16& depth) {
    if (!checklimit(depth < MAXNESTING)) return false;
    depth++;
    return true;
}

void leavelevel(int16& depth) { depth--; }
