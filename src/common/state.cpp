/*
 * Defines the storage behind the shared state; the reset repeats the starting values given here,
 * so a variable added to one needs its line in the other, or a second run in the same process
 * starts with stale data.
 */
#include "common/state.h"

#include <cstring>

int16 optctext, optcomments, optregprefix, optinlinepush, opttest, optlocated, optxas, optfast;
const char* regprefix = "";

int16 nlines, nglobals, maxlocals, nerrors;

char srcline[LINESIZE];
int16 srcpos;
char namebuf[NAMESIZE];
int16 eofflag, errlatch;

int16 inunit, incunit, outunit;

int16 stackoff;

int16 nestedalloc, gotoused, stmtkind, inswitch;

SymbolEntry globaltab[GLOBALSLOTS];
SymbolEntry localtab[LOCALENTRIES];
// Position 0 is the answer for a name not found, so the first local goes into entry 1.
int16 localend = 1;
int16 nlocals;

char macrotab[MACROBYTES];

int16 litcount, poollabel;

void resetcommonstate() {
    optctext = optcomments = optregprefix = optinlinepush = opttest = optlocated = optxas = optfast = 0;
    regprefix = "";
    nlines = nglobals = maxlocals = nerrors = 0;
    std::memset(srcline, 0, sizeof srcline);
    srcpos = 0;
    std::memset(namebuf, 0, sizeof namebuf);
    eofflag = errlatch = 0;
    inunit = incunit = outunit = 0;
    stackoff = 0;
    nestedalloc = gotoused = stmtkind = inswitch = 0;
    // Zero bytes give every entry an empty name, which marks it as empty.
    std::memset(globaltab, 0, sizeof globaltab);
    std::memset(localtab, 0, sizeof localtab);
    localend = 1;
    nlocals = 0;
    std::memset(macrotab, 0, sizeof macrotab);
    // The pool's cells are not touched here; resetdeclarations covers them through resetpool.
    litcount = poollabel = 0;
}
