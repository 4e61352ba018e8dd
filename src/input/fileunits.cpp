// File slots, the raw line reader and the end of the run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "codegen/codegen.h"
#include "common/state.h"
#include "input/input.h"
#include "input/inputlocal.h"

namespace {

constexpr int UNITCOUNT = 4;
constexpr int RAWLAST = LINESIZE - 1;   // characters kept of a raw line

FILE* units[UNITCOUNT + 1];    // slot 0 unused: unit 0 is a standard stream
char unitnames[UNITCOUNT + 1][UNITNAMESIZE];
int16 unitlines[UNITCOUNT + 1];   // lines read so far from each unit, the standard input's in 0

// Both belong to the host, not the run, so start-up keeps them.
RunEnder runender = nullptr;
TerminalCheck terminalcheck = nullptr;

bool isslot(int16 unit) { return unit >= 1 && unit <= UNITCOUNT; }

bool iscontrol(unsigned char c) { return c < 32 || c == 127; }

// Passes over the rest of a line that filled srcline; true when the rest held a
// character that a trim would not remove anyway.
// The streams are never shared between threads, so their locks are skipped.
bool skiprest(FILE* f) {
    bool kept = false;
    for (int c = getc_unlocked(f); c != EOF && c != '\n'; c = getc_unlocked(f))
        if (!iscontrol(static_cast<unsigned char>(c))) kept = true;
    return kept;
}

// Once, after the line has been echoed; the caret stands under its last character kept.
void reportcutline() {
    srcpos = static_cast<int16>(std::strlen(srcline));
    reporterror("Input line is too long.");
    srcpos = 0;
}

void keepline(int16 unit) {
    unitlines[unit] = static_cast<int16>(unitlines[unit] + 1);
    KeptLine& kept = keptlines[keptnext];
    std::memcpy(kept.text, srcline, sizeof kept.text);
    std::memcpy(kept.file, unitnames[unit], sizeof kept.file);
    kept.line = unitlines[unit];
    keptentry = keptnext;
}

}  // namespace

KeptLine keptlines[KEPTLINES];
int16 keptentry, keptnext, srcisraw;

void resetunits() {
    for (FILE*& slot : units) slot = nullptr;
    std::memset(unitnames, 0, sizeof unitnames);
    std::memset(unitlines, 0, sizeof unitlines);
    std::strcpy(unitnames[0], "<stdin>");
    std::memset(keptlines, 0, sizeof keptlines);
    keptentry = keptnext = srcisraw = 0;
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
    std::snprintf(unitnames[unit], sizeof unitnames[unit], "%s", name);
    unitlines[unit] = 0;
    return unit;
}

const char* unitname(int16 unit) {
    if (unit == 0) return unitnames[0];
    return isslot(unit) ? unitnames[unit] : "";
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

// A line keeps its first 255 characters; a longer one, cut, gives 2 in place of 1.
int16 readunitline(int16 unit) {
    FILE* f;
    if (unit == 0) f = stdin;
    else if (isslot(unit) && units[unit] != nullptr) f = units[unit];
    else return 0;
    srcline[0] = 0;
    if (unit == 0) handoveroutput();
    else handoverbeforeread();
    srcline[RAWLAST] = 1;   // fgets puts its zero here only when the line filled the buffer
    if (std::fgets(srcline, LINESIZE, f) == nullptr) {
        srcline[0] = 0;
        return -1;
    }
    bool cut = srcline[RAWLAST] == 0 && srcline[RAWLAST - 1] != '\n' && skiprest(f);
    trimline(srcline);
    return cut ? 2 : 1;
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
        srcisraw = 1;
        if (result >= 1) {
            keepline(unit);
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
            if (result == 2) reportcutline();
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

void setterminalcheck(TerminalCheck check) { terminalcheck = check; }

int16 inputisterminal() {
    int fd = fileno(stdin);
    return (terminalcheck != nullptr ? terminalcheck(fd) : isatty(fd)) ? 1 : 0;
}
