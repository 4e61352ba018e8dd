// Global declaration lists after char, int or extern, entry lists, and what the
// lists of globals, arguments and locals share: the list's end and the dimensions.
#include "codegen/codegen.h"
#include "common/state.h"
#include "declarations/declarations.h"
#include "expressions/expressions.h"
#include "input/input.h"
#include "symbols/symbols.h"

namespace {

// The fields of one global declarator before it is stored.
struct Declarator {
    int16 identity;
    int16 count;   // element count, stored as the entry's offset
    int16 size;
};

// declarator -> [ "(" ] name [ ")" ] ( "()" | "[" dim "]" [ "[" dim "]" ] | )
Declarator globaldeclarator(int16 pointer) {
    accepttext(")");
    if (accepttext("()")) return {Function, 3, 0};
    if (accepttext("[")) {
        int16 first = arraydimension();
        int16 second = seconddimension();
        return {pointer ? int16(Ptrar1) : int16(Array), int16(first * second), second};
    }
    return pointer ? Declarator{Pointer, 0, 0} : Declarator{Variable, 1, 0};
}

}  // namespace

/* globaldecl -> [ declarator { "," declarator } ] */
void globaldeclaration(int16 type, int16 storageclass) {
    for (;;) {
        skipblanks();
        if (atlistend()) return;
        int16 pointer = accepttext("*") || accepttext("(*");
        if (!readident(namebuf)) {
            reporterror("Illegal identifier name.");
            skiptoken();
        }
        if (lookupglobal(namebuf)) reporterror("Symbol is already defined.");
        Declarator d = globaldeclarator(pointer);
        if (storageclass == External) {
            emitref(namebuf);
        } else if (d.identity != Function) {
            d.identity = defineglobal(d.identity, type, d.count);
            if (type == Char) emiteven();
        }
        declareglobal(namebuf, d.identity, type, d.count, d.size);
        skipblanks();
        if (!accepttext(",")) return;
    }
}

/* entrydecl -> [ name { "," name } ] */
void entrydeclaration() {
    for (;;) {
        skipblanks();
        if (atlistend()) return;
        if (!readident(namebuf)) {
            reporterror("Illegal identifier name.");
            skiptoken();
        }
        emitdef(namebuf);
        skipblanks();
        if (!accepttext(",")) return;
    }
}

bool atlistend() { return matchtext(";") != 0 || eofflag != 0; }

/* dimension -> [ constant ] "]" */
int16 arraydimension() {
    skipblanks();
    if (accepttext("]")) return 0;
    int16 value = 0;
    if (!readdecimal(value)) {
        reporterror("Must be a constant value.");
        needtoken("]");
        return 1;
    }
    if (value < 0) {
        reporterror("Illegal subscript value.");
        value = int16(-value);
    }
    needtoken("]");
    return value;
}

/* seconddimension -> [ "[" dimension ], its size not 0; 1 without one */
int16 seconddimension() {
    if (!accepttext("[")) return 1;
    int16 size = arraydimension();
    if (size != 0) return size;
    reporterror("Array dimension required.");
    return 1;
}
