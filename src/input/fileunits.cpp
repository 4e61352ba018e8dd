// File slots, the raw line reader and the end of the run.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "codegen/codegen.h"
#include "common/state.h"
#include "input/input.h"
#include "input/inputlocal.h"

namespace {

constexpr int UNITCOUNT = 4;
constexpr int READSIZE = 80;   // fgets keeps one byte for the zero: 79 characters a read

FILE* units[UNITCOUNT + 1];    // slot 0 unused: unit 0 is a standard stream

RunEnder runender = nullptr;   // kept across start-ups: it belongs to the host, not the run

bool isslot(int16 unit) { return unit >= 1 && unit <= UNITCOUNT; }

bool iscontrol(unsigned char c) { return c < 32 || c == 127; }

}  // namespace

void resetunits() {
    for (FILE*& slot : units) slot = nullptr;
}

void resetinput() {
    resetunits();
    resetpreprocessor();
    reseterrors();
}

// The name is opened exactly as given: the host's names are case-sensitive and
// use "/" as the separator.
int16 openunit(char* name, const char* mode) {
    int16 unit = 1;
    while (unit <= UNITCOUNT && units[unit] != nullptr) unit++;
    if (unit > UNITCOUNT) return 0;
    FILE* f = std::fopen(name, mode);
    if (f == nullptr) return 0;
    units[unit] = f;
    return unit;
}

int closeunit(int16 unit) {
    if (!isslot(unit) || units[unit] == nullptr) return 0;
    FILE* f = units[unit];
    units[unit] = nullptr;
    handoveroutput();
    int flushed = std::fflush(f);
    int closed = std::fclose(f);
    return (flushed != 0 || closed != 0) ? -1 : 0;
}

FILE* unitstream(int16 unit) {
    if (!isslot(unit)) return nullptr;
    return units[unit];
}

int16 trimline(char* text) {
    int16 len = static_cast<int16>(std::strlen(text));
    while (len > 0 && iscontrol(static_cast<unsigned char>(text[len - 1]))) len--;
    text[len] = 0;
    return len;
}

int16 readunitline(int16 unit) {
    FILE* f;
    if (unit == 0) f = stdin;
    else if (isslot(unit) && units[unit] != nullptr) f = units[unit];
    else return 0;
    srcline[0] = 0;
    if (unit == 0) handoveroutput();
    else handoverbeforeread();
    if (std::fgets(srcline, READSIZE, f) == nullptr) {
        srcline[0] = 0;
        return -1;
    }
    trimline(srcline);
    return 1;
}

void readrawline() {
    errlatch = 0;
    if (eofflag) return;
    for (;;) {
        int16 unit = incunit != 0 ? incunit : inunit;
        srcpos = 0;
        srcline[0] = 0;
        int16 result = readunitline(unit);
        nlines++;
        if (result == 1) {
            if (optctext && ppenabled) {
                writestar();
                writetext(srcline);
                endline();
            }
            srcpos = 0;
            if (opttest) {
                handoveroutput();
                std::fputs(srcline, stderr);
                std::fputs("\n", stderr);
            }
            return;
        }
        closeunit(unit);
        srcpos = 0;
        srcline[0] = 0;
        if (incunit == 0) {
            eofflag = 1;
            return;
        }
        incunit = 0;   // the include file has ended: go on in the main input
    }
}

void endrun(int status) {
    for (int16 unit = 1; unit <= UNITCOUNT; unit++) closeunit(unit);
    handoveroutput();
    std::fflush(stdout);
    std::fflush(stderr);
    if (runender != nullptr) runender(status);
    std::exit(status);
}

void setrunender(RunEnder ender) { runender = ender; }
