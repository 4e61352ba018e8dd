#include "common/state.h"

#include <cstring>

int16 optctext, optcomments, optregprefix, optinlinepush, opttest, optfast;
const char* regprefix = "";

int16 nlines, nglobals, maxlocals, nerrors;

char srcline[LINESIZE];
int16 srcpos;
char namebuf[NAMESIZE];
int16 eofflag, errlatch;

int16 inunit, incunit, outunit;

int16 labelno, needtest, stackoff;

int16 blockalloc = -1;
int16 blockdepth, nestedalloc, gotoused, stmtkind, inswitch;

SymbolEntry globaltab[GLOBALSLOTS];
SymbolEntry localtab[LOCALENTRIES];
int16 localend = 1;
int16 cursym = LOCALENTRIES;
int16 hashstart, nlocals;

char macrotab[MACROBYTES];
char macroseen[256];
int16 macroend;

int16 littab[LITCELLS];
int16 litcount, poollabel;

void resetcommonstate() {
    optctext = optcomments = optregprefix = optinlinepush = opttest = optfast = 0;
    regprefix = "";
    nlines = nglobals = maxlocals = nerrors = 0;
    std::memset(srcline, 0, sizeof srcline);
    srcpos = 0;
    std::memset(namebuf, 0, sizeof namebuf);
    eofflag = errlatch = 0;
    inunit = incunit = outunit = 0;
    labelno = needtest = stackoff = 0;
    blockalloc = -1;
    blockdepth = nestedalloc = gotoused = stmtkind = inswitch = 0;
    std::memset(globaltab, 0, sizeof globaltab);
    std::memset(localtab, 0, sizeof localtab);
    localend = 1;
    cursym = LOCALENTRIES;   // just past the end of the local table
    hashstart = nlocals = 0;
    std::memset(macrotab, 0, sizeof macrotab);
    std::memset(macroseen, 0, sizeof macroseen);
    macroend = 0;
    std::memset(littab, 0, sizeof littab);
    litcount = poollabel = 0;
}
