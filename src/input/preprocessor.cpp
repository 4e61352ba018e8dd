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
int16 ppfrom[PPSIZE];     // the kept raw line of each character of ppbuf
int16 ppcolumn[PPSIZE];   // and its column there
bool keptused;            // a character of the raw line read last has been stored
char idbuf[NAMESIZE];                   // a conditional directive's name is read whole
int16 ifdepth;
int16 skipdepth;

// ---- Rewrite buffer ---------------------------------------------------------------

// Past the 80th character every store lands on the last byte, which the
// terminator overwrites: the line keeps its first 80 characters.
// Each character stored remembers the raw line and column it stands for.
void store(int c, int16 column) {
    ppbuf[pplen] = static_cast<char>(c);
    ppfrom[pplen] = keptentry;
    ppcolumn[pplen] = column;
    keptused = true;
    if (pplen < PPLAST) pplen++;
}

// n characters of the raw line from pos, which lie within it, each for its own column.
void storeraw(int pos, int n) {
    int16 len = pplen;
    const int16 entry = keptentry;
    for (int i = 0; i < n; i++) {
        ppbuf[len] = srcline[pos + i];
        ppfrom[len] = entry;
        ppcolumn[len] = static_cast<int16>(pos + i + 1);
        if (len < PPLAST) len++;
    }
    pplen = len;
    if (n > 0) keptused = true;
}

void storetext(const char* text, int16 column) {
    while (*text != 0) store(static_cast<unsigned char>(*text++), column);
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

// The rewrite runs through the raw line on a position of its own, and hands it to
// srcpos only where a report or the raw reader needs it.

// The byte at pos of the raw line; 0 at its end and outside the line buffer.
inline int rawat(int pos) {
    if (pos < 0 || pos >= LINESIZE) return 0;
    return static_cast<unsigned char>(srcline[pos]);
}

// A literal at srcpos: copied as it stands up to the closing quote, which is stored in
// any case. A backslash and the character after it go together, so an escaped quote stays
// inside. A closing quote that the line lacks stands for the opening one. Leaves srcpos
// after it.
void rewriteliteral(int quote, const char* missing) {
    int pos = srcpos;
    int16 open = static_cast<int16>(pos + 1);
    store(quote, open);
    pos++;
    for (int c = rawat(pos); c != 0 && c != quote; c = rawat(pos)) {
        if (c == '\\') {
            store('\\', static_cast<int16>(pos + 1));
            pos++;
            c = rawat(pos);
            if (c == 0) break;
        }
        store(c, static_cast<int16>(pos + 1));
        pos++;
    }
    int16 close = open;
    srcpos = static_cast<int16>(pos);
    if (rawat(pos) == quote) {
        close = static_cast<int16>(pos + 1);
        srcpos++;
    } else {
        reporterror(missing);
    }
    store(quote, close);
}

// A comment stores nothing; it may run over further raw lines.
void skipcomment() {
    rawnextchar();
    rawnextchar();
    for (;;) {
        if (currentchar() == 0) {
            if (eofflag) return;
            // a raw line that gave the rewrite nothing need not be kept
            if (keptused && keptentry < KEPTLINES - 1) keptnext = static_cast<int16>(keptentry + 1);
            else keptnext = keptentry;
            keptused = false;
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

// A word at pos keeps its first six characters; a macro name is replaced by its text,
// all of which stands for the name's first column. Returns the position after the word.
int rewriteword(int pos) {
    int from = pos;
    int first = rawat(pos);
    while (isidentchar(rawat(pos))) pos++;
    int n = pos - from < MACRONAME ? pos - from : MACRONAME;
    // lookupmacro would refuse a word whose first character no macro name has
    if (isidentstart(first) && macroend != 0 && macroseen[first]) {
        std::memcpy(idbuf, srcline + from, static_cast<size_t>(n));
        idbuf[n] = 0;
        const char* text = lookupmacro(idbuf);
        if (text != nullptr) {
            storetext(text, static_cast<int16>(from + 1));
            return pos;
        }
    }
    storeraw(from, n);
    return pos;
}

void rewriteline() {
    pplen = 0;
    keptused = false;
    int pos = 0;
    for (int c = rawat(pos); c != 0; c = rawat(pos)) {
        if (iswhite(c)) {
            // the blank stands for the last of the run: the parser that takes it has taken them all
            do pos++;
            while (iswhite(rawat(pos)));
            store(' ', static_cast<int16>(pos));
        } else if (c == '"') {
            srcpos = static_cast<int16>(pos);
            rewriteliteral('"', "Missing closing double quote '\"'.");
            pos = srcpos;
        } else if (c == '\'') {
            srcpos = static_cast<int16>(pos);
            rewriteliteral('\'', "Missing closing single quote \"'\".");
            pos = srcpos;
        } else if (c == '/' && rawat(pos + 1) == '*') {
            srcpos = static_cast<int16>(pos);
            skipcomment();
            pos = srcpos;
        } else if (isidentchar(c)) {
            pos = rewriteword(pos);
        } else {
            store(c, static_cast<int16>(pos + 1));
            pos++;
        }
    }
    srcpos = static_cast<int16>(pos);
    ppbuf[pplen] = 0;
    if (pplen >= PPLAST - 1) reporterror("Input line is too long.");
    std::memcpy(srcline, ppbuf, PPSIZE);
    srcpos = 0;
    srcisraw = 0;
    keptnext = 0;
}

}  // namespace

void resetpreprocessor() {
    std::memset(ppbuf, 0, sizeof ppbuf);
    pplen = 0;
    std::memset(ppfrom, 0, sizeof ppfrom);
    std::memset(ppcolumn, 0, sizeof ppcolumn);
    keptused = false;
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

// In a rewritten line the caret's character knows its raw place. A raw line, and
// the end of the input, are placed by the raw line read last; so is a rewritten
// line emptied by a directive.
SourcePlace caretplace(int16 index) {
    const KeptLine* kept = &keptlines[keptentry];
    int16 column = static_cast<int16>(index + 1);
    if (!srcisraw && index >= 0 && index < pplen && srcline[0] != 0) {
        kept = &keptlines[ppfrom[index]];
        column = ppcolumn[index];
    } else if (!srcisraw || eofflag) {
        column = static_cast<int16>(std::strlen(kept->text) + 1);
    }
    int16 end = static_cast<int16>(std::strlen(kept->text) + 1);
    if (column < 1 || column > end) column = end;
    const char* file = kept->file[0] != 0 ? kept->file : unitname(inunit);
    return SourcePlace{file, kept->text, kept->line, column};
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
