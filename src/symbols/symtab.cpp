// The global and local symbol tables and statement labels.
#include <cstring>

#include "codegen/codegen.h"
#include "common/state.h"
#include "input/input.h"
#include "symbols/symbols.h"

namespace {

constexpr int16 LASTSLOT = GLOBALSLOTS - 1;

// Handed out for every position outside a table; cleared again on each use.
SymbolEntry noentry;

// At most six characters count: a name that goes on past them matches nothing.
bool namematch(const char* stored, const char* name) {
    if (name[0] == 0) return false;
    for (int i = 0; i < 6; i++) {
        if (stored[i] != name[i]) return false;
        if (name[i] == 0) return true;
    }
    return name[6] == 0;
}

// Copies the first six characters and a zero; the rest of the field is left alone.
void storeentry(SymbolEntry& entry, const char* name, int16 identity, int16 type, int16 offset,
                int16 size) {
    int i = 0;
    for (; i < 6 && name[i] != 0; i++) entry.name[i] = name[i];
    entry.name[i] = 0;
    entry.identity = static_cast<uint8_t>(identity);
    entry.type = static_cast<uint8_t>(type);
    entry.offset = offset;
    entry.size = size;
}

}  // namespace

// ---- Global table ----------------------------------------------------------------------

// The sum of every character of the name, low 8 bits; slot 0 is never used.
int16 hashslot(const char* name) {
    unsigned sum = 0;
    for (const char* p = name; *p != 0; p++) sum += static_cast<unsigned char>(*p);
    int16 slot = static_cast<int16>(sum & 0xFF);
    return slot == 0 ? 1 : slot;
}

// Linear probe from the hash slot.
int16 lookupglobal(const char* name, int16& freeslot) {
    int16 start = hashslot(name);
    int16 slot = start;
    for (;;) {
        if (globaltab[slot].name[0] == 0) {
            freeslot = slot;
            return 0;
        }
        if (namematch(globaltab[slot].name, name)) return slot;
        slot = static_cast<int16>(slot == LASTSLOT ? 1 : slot + 1);
        if (slot == start) {
            freeslot = 0;
            return 0;
        }
    }
}

int16 lookupglobal(const char* name) {
    int16 freeslot = 0;
    return lookupglobal(name, freeslot);
}

int16 declareglobal(const char* name, int16 identity, int16 type, int16 offset, int16 size) {
    int16 freeslot = 0;
    int16 slot = lookupglobal(name, freeslot);
    if (slot != 0) return slot;
    if (!checklimit(freeslot != 0)) return 0;
    storeentry(globaltab[freeslot], name, identity, type, offset, size);
    nglobals++;
    return freeslot;
}

// ---- Local table -------------------------------------------------------------------------

// The oldest entry of a name wins.
int16 lookuplocal(const char* name) {
    for (int16 i = 1; i < localend; i++)
        if (namematch(localtab[i].name, name)) return i;
    return 0;
}

int16 declarelocal(int16 identity, int16 type, int16 offset, int16 size) {
    int16 position = lookuplocal(namebuf);
    if (position != 0) return position;
    return storelocal(namebuf, identity, type, offset, size);
}

int16 storelocal(const char* name, int16 identity, int16 type, int16 offset, int16 size) {
    if (!checklimit(localend < LOCALENTRIES)) return 0;
    storeentry(localtab[localend], name, identity, type, offset, size);
    int16 position = localend;
    localend++;
    nlocals++;
    return position;
}

// Every use takes a label number, so a goto and the label's definition each use one;
// the number of the first use stays the label's.
int16 labelnumber() {
    int16 position = declarelocal(Label, Unk, newlabel(), 0);
    SymbolEntry& entry = symbolentry(LocalTable, position);
    if (entry.identity != Label) reporterror("Symbol is not a label.");
    return entry.offset;
}

void resetlocals() {
    localend = 1;
    nlocals = 0;
}

// Variables leave scope at the end of their block; labels stay for the whole function.
// The entries above the new end keep their bytes.
void releaselocals(int16 mark) {
    if (mark < 1) mark = 1;
    if (mark > localend) return;
    int16 next = mark;
    for (int16 i = mark; i < localend; i++) {
        if (localtab[i].identity != Label) continue;
        if (i != next) std::memcpy(&localtab[next], &localtab[i], sizeof(SymbolEntry));
        next++;
    }
    localend = next;
}

// A descriptor that names no table but a position reads the global table.
SymbolEntry& symbolentry(int16 table, int16 position) {
    if (table == LocalTable && position >= 1 && position < LOCALENTRIES) return localtab[position];
    if ((table == GlobalTable || table == NoTable) && position >= 1 && position <= LASTSLOT)
        return globaltab[position];
    std::memset(&noentry, 0, sizeof noentry);
    return noentry;
}

SymbolEntry& descentry(const LvalueInfo& desc) {
    return symbolentry(desc.symtable == LocalTable ? LocalTable : GlobalTable, desc.sympos);
}

void resetsymbols() {
    std::memset(&noentry, 0, sizeof noentry);
}
