// Listings of the symbol tables and the macro table, written with -c. Into a file
// every line is a comment line; on the standard output the stars are left out.
#include "codegen/codegen.h"
#include "common/charclass.h"
#include "common/state.h"
#include "symbols/symbols.h"

namespace {

const char* const identitytext[] = {"Label   ", "Variable", "Array   ", "Function",
                                    "Pointer ", "Ptrar1  ", "Ptrar2  "};
const char* const typetext[] = {"Unk ", "Char", "Int "};

bool fileform() { return outunit != 0; }

void blanks(int count) {
    for (; count > 0; count--) writechar(' ');
}

// A comment line of the file form: the star, the text, the line end.
void starline(const char* text) {
    writestar();
    writetext(text);
    endline();
}

// A plain-form line: one tab, then a text that carries its own newlines.
void plainline(const char* text) {
    padtab();
    writetext(text);
    endline();
}

// Up to max characters of text, then blanks up to the column width.
void writecolumn(const char* text, int max, int width) {
    int n = 0;
    for (; n < max && text[n] != 0; n++) writechar(text[n]);
    blanks(width - n);
}

bool hasname(const SymbolEntry& entry) { return isidentchar(static_cast<unsigned char>(entry.name[0])); }

void listentry(const SymbolEntry& entry) {
    if (fileform()) writetext("*");
    writetext("    ");
    writecolumn(entry.name, 7, 9);
    writetext(entry.identity <= Ptrar2 ? identitytext[entry.identity] : "        ");
    if (entry.identity != Function) {
        writetext("   ");
        writetext(entry.type <= Int ? typetext[entry.type] : "    ");
        writetext("   ");
        blanks(6 - writesigned(entry.offset));
        writetext("  ");
        writehex(entry.size);
    }
    endline();
}

void listheading(const char* filetext, const char* plaintext) {
    if (fileform()) {
        starline(" ");
        starline(filetext);
        starline(" ");
    } else {
        plainline(plaintext);
    }
}

}  // namespace

void listglobals() {
    if (!optctext) return;
    listheading(" Global Symbols", "\n Global Symbols\n");
    listsymbols(GlobalTable);
}

void listlocals() {
    if (!optctext) return;
    listheading(" Local Symbols", "\n Local Symbols\n");
    listsymbols(LocalTable);
}

// The local table is listed whole: entries above localend still show what they held.
void listsymbols(int16 table) {
    SymbolEntry* entries;
    int count;
    if (table == GlobalTable) {
        entries = globaltab;
        count = GLOBALSLOTS;
    } else if (table == LocalTable) {
        entries = localtab;
        count = LOCALENTRIES;
    } else {
        return;
    }
    int used = 0;
    for (int i = 0; i < count; i++)
        if (hasname(entries[i])) used++;
    if (used == 0) {
        if (fileform()) {
            starline("    None used.");
            starline(" ");
        } else {
            plainline("    None used.\n");
        }
        return;
    }
    if (fileform()) {
        starline("    Symbol   RefersTo   Type  Offset   Size ");
        starline(" ");
    } else {
        plainline("   Symbol   RefersTo   Type  Offset   Size \n");
    }
    for (int i = 0; i < count; i++)
        if (hasname(entries[i])) listentry(entries[i]);
}

// The first entry is written even when no macro is defined.
void listmacros() {
    if (!optctext) return;
    if (fileform()) {
        starline(" ");
        starline(" Macros");
        starline(" ");
        starline("    Name     Definition ");
        starline(" ");
    } else {
        plainline("\n Macros\n");
        plainline("   Name     Definition \n");
    }
    int p = 0;
    do {
        if (fileform()) writetext("*");
        writetext("    ");
        int start = p;
        while (p < MACROBYTES && macrotab[p] != 0) writechar(macrotab[p++]);
        blanks(9 - (p - start));
        p++;
        while (p < MACROBYTES && macrotab[p] != 0) writechar(macrotab[p++]);
        p++;
        endline();
    } while (p < MACROBYTES && macrotab[p] != 0);
}
