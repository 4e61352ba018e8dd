// The preprocessor: conditional directives, the line rewrite, macros,
// include files and #asm blocks.
#include <cstring>

#include "codegen/codegen.h"
#include "common/charclass.h"
#include "common/state.h"
#include "input/input.h"
#include "input/inputlocal.h"

int16 inifline;
int16 ppenabled = 1;
int16 macroend;

namespace {

constexpr int PPSIZE = 81;              // a rewritten line: 80 characters and a zero byte
constexpr int PPLAST = PPSIZE - 1;
constexpr int MACROLAST = MACROBYTES - 1;
constexpr int MACRONAME = 6;            // characters of a word that count

// 1 for every byte value stored in macrotab since it was cleared: a word whose
// first character is not among them names no macro, and is not searched for.
char macroseen[256];

char ppbuf[PPSIZE];
int16 pplen;
char idbuf[NAMESIZE];                   // a conditional directive's name is read whole
int16 ifdepth;
int16 skipdepth;

// ---- Rewrite buffer ---------------------------------------------------------------

// Past the 80th character every store lands on the last byte, which the
// terminator overwrites: the line keeps its first 80 characters.
void store(int c) {
    ppbuf[pplen] = static_cast<char>(c);
    if (pplen < PPLAST) pplen++;
}

void storetext(const char* text) {
    while (*text != 0) store(static_cast<unsigned char>(*text++));
}

void advance() {
    if (currentchar() != 0) srcpos++;
}

// ---- Macro table ------------------------------------------------------------------

int macrobyte(int position) {
    if (position < 0 || position >= MACROBYTES) return 0;
    return static_cast<unsigned char>(macrotab[position]);
}

void appendmacro(int c) {
    macrotab[macroend] = static_cast<char>(c);
    macroseen[static_cast<unsigned char>(c)] = 1;
    if (macroend < MACROLAST) macroend++;
}

// Position just past the zero byte that ends the text starting at position.
int pastzero(int position) {
    if (position >= macroend) return position + 1;
    const void* zero = std::memchr(macrotab + position, 0, static_cast<size_t>(macroend - position));
    int end = zero != nullptr ? static_cast<int>(static_cast<const char*>(zero) - macrotab) : macroend;
    return end + 1;
}

// ---- Conditional directives -------------------------------------------------------

void ifdefdirective(bool takeifdefined) {
    ifdepth++;
    if (skipdepth == 0 && readident(idbuf) && (lookupmacro(idbuf) != nullptr) != takeifdefined)
        skipdepth = ifdepth;
}

void elsedirective() {
    if (ifdepth == 0) reporterror("Missing matching #if directive.");
    else if (skipdepth == ifdepth) skipdepth = 0;
    else if (skipdepth == 0) skipdepth = ifdepth;
}

void endifdirective() {
    if (ifdepth == 0) {
        reporterror("Missing matching #if directive.");
        return;
    }
    if (skipdepth == ifdepth) skipdepth = 0;
    ifdepth--;
}

// A conditional directive at the start of the current raw line; true when one was obeyed.
bool conditionaldirective() {
    if (currentchar() != '#') return false;
    if (accepttext("#ifdef")) ifdefdirective(true);
    else if (accepttext("#ifndef")) ifdefdirective(false);
    else if (accepttext("#else")) elsedirective();
    else if (accepttext("#endif")) endifdirective();
    else return false;
    return true;
}

// ---- Line rewrite -----------------------------------------------------------------

// A literal: copied as it stands up to the closing quote, which is stored in any case.
// A backslash and the character after it go together, so an escaped quote stays inside.
void rewriteliteral(int quote, const char* missing) {
    store(quote);
    advance();
    while (currentchar() != 0 && currentchar() != quote) {
        if (currentchar() == '\\') {
            store('\\');
            advance();
            if (currentchar() == 0) break;
        }
        store(currentchar());
        advance();
    }
    if (currentchar() == quote) advance();
    else reporterror(missing);
    store(quote);
}

// A comment stores nothing; it may run over further raw lines.
void skipcomment() {
    rawnextchar();
    rawnextchar();
    for (;;) {
        if (currentchar() == 0) {
            if (eofflag) return;
            readrawline();
            continue;
        }
        int c = takechar();
        if (c == '*' && currentchar() == '/') {
            rawnextchar();
            return;
        }
    }
}

// A word keeps its first six characters; a macro name is replaced by its text.
void rewriteword() {
    int n = 0;
    bool startsname = isidentstart(currentchar());
    while (isidentchar(currentchar())) {
        if (n < MACRONAME) idbuf[n++] = static_cast<char>(currentchar());
        advance();
    }
    idbuf[n] = 0;
    const char* text = startsname ? lookupmacro(idbuf) : nullptr;
    storetext(text != nullptr ? text : idbuf);
}

void rewriteline() {
    pplen = 0;
    srcpos = 0;
    for (int c = currentchar(); c != 0; c = currentchar()) {
        if (iswhite(c)) {
            store(' ');
            while (iswhite(currentchar())) advance();
        } else if (c == '"') {
            rewriteliteral('"', "Missing closing double quote '\"'.");
        } else if (c == '\'') {
            rewriteliteral('\'', "Missing closing single quote \"'\".");
        } else if (c == '/' && peeknext() == '*') {
            skipcomment();
        } else if (isidentchar(c)) {
            rewriteword();
        } else {
            store(c);
            advance();
        }
    }
    ppbuf[pplen] = 0;
    if (pplen >= PPLAST - 1) reporterror("Input line is too long.");
    std::memcpy(srcline, ppbuf, PPSIZE);
    srcpos = 0;
}

}  // namespace

void resetpreprocessor() {
    std::memset(ppbuf, 0, sizeof ppbuf);
    pplen = 0;
    std::memset(idbuf, 0, sizeof idbuf);
    ifdepth = skipdepth = inifline = 0;
    ppenabled = 1;
    macroend = 0;
    std::memset(macroseen, 0, sizeof macroseen);
}

/* activeline -> { conditional-directive | skipped-line } taken-line */
void readactiveline() {
    inifline = 1;
    for (;;) {
        readrawline();
        if (eofflag) break;
        skipblanks();
        if (conditionaldirective()) continue;
        if (skipdepth == 0) break;
    }
    inifline = 0;
}

void readsrcline() {
    if (!ppenabled) {
        readrawline();
        return;
    }
    readactiveline();
    if (eofflag) return;
    rewriteline();
}

const char* lookupmacro(const char* name) {
    if (macroend == 0 || !macroseen[static_cast<unsigned char>(name[0])]) return nullptr;
    int entry = 0;
    while (entry < macroend) {
        if (name[0] != macrobyte(entry)) {   // the usual case: not this entry
            entry = pastzero(pastzero(entry));
            continue;
        }
        int n = 0;
        while (n < MACRONAME && name[n] == macrobyte(entry + n) && name[n] != 0) n++;
        if (n != 0 && !isidentchar(static_cast<unsigned char>(name[n])) &&
            !isidentchar(macrobyte(entry + n))) {
            int text = pastzero(entry + n);
            return text < MACROBYTES ? macrotab + text : "";   // a name that fills the table has no text
        }
        entry = pastzero(pastzero(entry));
    }
    return nullptr;
}

/* define -> "#define" name [text] */
void definemacro() {
    if (!readident(idbuf)) {
        reporterror("Illegal identifier name.");
        skiptoken();
        srcpos = 0;
        srcline[0] = 0;
        return;
    }
    for (int n = 0; n < MACRONAME && idbuf[n] != 0; n++) appendmacro(static_cast<unsigned char>(idbuf[n]));
    appendmacro(0);
    while (iswhite(currentchar())) advance();
    while (currentchar() != 0) {
        appendmacro(currentchar());
        advance();
    }
    appendmacro(0);
    checklimit(macroend < MACROLAST);
}

/* include -> "#includ" ( '"' name '"' | name ) */
void openinclude() {
    skipblanks();
    char* name = srcline + srcpos;
    if (currentchar() == '"') {
        advance();
        name = srcline + srcpos;
        char* close = std::strchr(name, '"');
        if (close != nullptr) *close = 0;
    }
    incunit = openunit(name, "r");
    if (incunit == 0) reporterror("Invalid filename.");
    srcline[0] = 0;
    srcpos = 0;
}

/* asm -> "#asm" { line } "#endasm" */
void copyasm() {
    ppenabled = 0;
    for (;;) {
        readrawline();
        skipblanks();
        if (matchtext("#endasm") || eofflag) break;
        writetext(srcline);
        endline();
    }
    srcline[0] = 0;
    srcpos = 0;
    ppenabled = 1;
}
