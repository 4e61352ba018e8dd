// The literal pool: a function's strings or a global's initial values, written
// out behind its label as lines of byte or word values.
#include <cstdio>
#include <cstring>

#include "codegen/codegen.h"
#include "common/state.h"
#include "declarations/declarations.h"
#include "input/input.h"

int16 littab[LITCELLS];

namespace {

// An internal fault of the compiler itself: no recovery is possible.
[[noreturn]] void internalcheck(const char* format, int16 number) {
    char message[48];
    std::snprintf(message, sizeof message, format, number);
    reporterror(message);
    endrun(1);
}

bool inpool(int16 position) { return position >= 0 && position < LITCELLS; }

}  // namespace

// Stores a value at litcount; appendlit checks the capacity and advances litcount.
void putlit(int16 size, int16 value) {
    if (size != 1 && size != 2) internalcheck("putlit: Unknown size \"%d\"!", size);
    if (inpool(litcount)) littab[litcount] = value;
}

// A value takes size positions, stored in the first of them.
void appendlit(int16 size, int16 value) {
    if (!checklimit(litcount < LITLIMIT)) return;
    putlit(size, value);
    litcount = static_cast<int16>(litcount + size);
}

int16 getlit(int16 position, int16 type) {
    if (type != 1 && type != 2) internalcheck("getlit: Unknown type \"%d\"!", type);
    return inpool(position) ? littab[position] : 0;
}

/* pool -> { bytes (12 a line) | words (8 a line) } */
void writepool(int16 size) {
    const int perline = size == 1 ? 12 : 8;
    int16 position = 0;
    while (position < litcount) {
        emitpoolopen(size);
        for (int n = 0; n < perline && position < litcount; n++) {
            if (n != 0) writetext(",");
            writesigned(getlit(position, size));
            position = static_cast<int16>(position + size);
        }
        endline();
    }
}

void resetpool() { std::memset(littab, 0, sizeof littab); }
