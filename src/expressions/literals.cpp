// The literal readers: numbers, macro names that stand for numbers, character
// constants and string literals. Every value wraps to 16 bits.
#include "codegen/codegen.h"
#include "common/charclass.h"
#include "common/state.h"
#include "declarations/declarations.h"
#include "expressions/expressions.h"
#include "input/input.h"

namespace {

int hexdigit(int c) {
    if (isdigitchar(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int16 wrap(int value) { return static_cast<int16>(value & 0xFFFF); }

// The value of the leading digits of a macro's text; 0 when it starts otherwise.
int leadingdigits(const char* text) {
    int value = 0;
    for (; isdigitchar(static_cast<unsigned char>(*text)); text++) value = (value * 10 + (*text - '0')) & 0xFFFF;
    return value;
}

}  // namespace

/* constant -> hex | decimal | charconst | string, loaded as the value */
int16 loadconstant(int16& slot) {
    if (readhex(slot) || readdecimal(slot) || readcharconst(slot)) {
        emitloadconst(slot);
        return 1;
    }
    if (!readstring(slot)) return 0;
    emitloadstring(poollabel, slot);
    return 1;
}

/* hex -> ( "0X" | "0x" ) { hexdigit } */
int16 readhex(int16& slot) {
    skipblanks();
    if (!matchtext("0X") && !matchtext("0x")) return 0;
    srcpos = static_cast<int16>(srcpos + 2);
    int value = 0;
    for (int d; (d = hexdigit(currentchar())) >= 0; srcpos++) value = (value * 16 + d) & 0xFFFF;
    slot = wrap(value);
    return 1;
}

/* decimal -> [ "-" ] ( digit { digit } | macroname ) */
int16 readdecimal(int16& slot) {
    skipblanks();
    bool minus = false;
    if (currentchar() == '-') {
        srcpos++;
        minus = true;
    }
    int value = 0;
    if (isdigitchar(currentchar())) {
        for (; isdigitchar(currentchar()); srcpos++) value = (value * 10 + (currentchar() - '0')) & 0xFFFF;
    } else if (isidentstart(currentchar())) {
        char name[NAMESIZE];
        readident(name);
        const char* text = lookupmacro(name);
        if (!text || text[0] == 0) return 0;
        value = leadingdigits(text);
    } else {
        return 0;
    }
    if (minus) value = -value;
    slot = wrap(value);
    return 1;
}

/* charconst -> "'" { escaped } "'"; the last two characters make the value */
int16 readcharconst(int16& slot) {
    skipblanks();
    if (currentchar() != '\'') return 0;
    srcpos++;
    int value = 0;
    for (;;) {
        if (currentchar() == '\'') {
            srcpos++;
            break;
        }
        int c = readescaped();
        if (currentchar() == 0) break;   // left open: the character read last is dropped
        value = ((value << 8) | c) & 0xFFFF;
    }
    slot = wrap(value);
    return 1;
}

/* string -> '"' { escaped } '"', stored in the pool with a terminating 0 */
int16 readstring(int16& slot) {
    skipblanks();
    if (currentchar() != '"') return 0;
    srcpos++;
    slot = litcount;
    while (currentchar() != '"' && currentchar() != 0) appendlit(1, static_cast<int16>(readescaped()));
    if (currentchar() == '"') srcpos++;
    appendlit(1, 0);
    return 1;
}

/* escaped -> char | "\" ( letter | octal{1,3} | char ) */
int readescaped() {
    int c = currentchar();
    if (c != '\\') {
        if (c == 0) return 0;
        srcpos++;
        return c;
    }
    srcpos++;
    int d = currentchar();
    int code = -1;
    switch (d) {
    case 'n': code = 10; break;
    case 't': code = 9; break;
    case 'b': code = 8; break;
    case 'f': code = 12; break;
    case 'r': code = 13; break;
    }
    if (code >= 0) {
        srcpos++;
        return code;
    }
    int value = 0;
    int digits = 0;
    for (; digits < 3 && currentchar() >= '0' && currentchar() <= '7'; digits++, srcpos++) value = value * 8 + (currentchar() - '0');
    if (digits > 0) return value;
    if (d == 0) return 0;
    srcpos++;
    return d;
}
