// Function definitions: header, old-style argument declarations, the body,
// the closing return and the function's literal pool.
#include <cstdio>

#include "codegen/codegen.h"
#include "common/charclass.h"
#include "common/state.h"
#include "declarations/declarations.h"
#include "input/input.h"
#include "statements/statements.h"
#include "symbols/symbols.h"

namespace {

int16 argoffset;   // 2 per argument named so far; counts down while they are declared
int16 argbytes;    // 2 per argument of the header

// Passes the first bracket of an argument's dimensions, over line ends if need be,
// but never past the ";" that ends the declaration.
void skipdimension() {
    for (;;) {
        while (currentchar() == 0) {
            if (eofflag) return;
            readsrcline();
        }
        int c = currentchar();
        if (c == ';') return;
        srcpos++;
        if (c == ']') return;
    }
}

/* header -> "(" [ name { "," name } ] ")" */
void headerarguments() {
    for (;;) {
        skipblanks();
        if (accepttext(")")) return;
        if (acceptword("void", 4)) {
            skipblanks();
            accepttext("*");
            if (!isidentstart(currentchar())) continue;
        }
        if (!readident(namebuf)) {
            reporterror("Illegal identifier name.");
            skiptoken();
            skiptoken();
        } else if (lookuplocal(namebuf)) {
            reporterror("Symbol is already defined.");
        } else {
            declarelocal(Label, Unk, argoffset, 1);
            argoffset = int16(argoffset + 2);
        }
        skipblanks();
        if (!matchtext(")") && !accepttext(",")) reporterror("Missing comma ','.");
        skipblanks();
        if (atlistend()) return;
    }
}

/* argdecls -> { ( "char" | "int" ) argdecl ";" } */
void argumentdeclarations() {
    while (argoffset != 0) {
        if (acceptword("char", 4)) {
            argumentdeclaration(Char);
        } else if (acceptword("int", 3)) {
            argumentdeclaration(Int);
        } else {
            reporterror("Missing arguments.");
            return;
        }
        needsemicolon();
    }
}

// The function's strings, behind the pool label that was taken for it.
void functionpool() {
    if (litcount == 0) return;
    emitpoollabel(poollabel);
    writepool(1);
    emiteven();
}

}  // namespace

void resetdeclarations() {
    argoffset = 0;
    argbytes = 0;
    resetpool();
}

/* function -> [ ( "void" | "int" | "char" ) [ "*" ] ] name header argdecls statement */
void functiondefinition() {
    stmtkind = 0;
    nestedalloc = 0;
    gotoused = 0;
    litcount = 0;
    nlocals = 0;
    skipblanks();
    if (acceptword("void", 4) || acceptword("int", 3) || acceptword("char", 4)) accepttext("*");
    poollabel = newlabel();
    if (!readident(namebuf)) {
        reporterror("Illegal identifier name.");
        skiptoken();
        srcline[0] = 0;
        srcpos = 0;
        return;
    }
    int16 slot = lookupglobal(namebuf);
    if (slot == 0) {
        declareglobal(namebuf, Function, Int, 3, 1);
    } else {
        SymbolEntry& entry = symbolentry(GlobalTable, slot);
        if (entry.identity == Function && entry.offset != 3) entry.offset = 3;
        else reporterror("Symbol is already defined.");
    }
    if (!accepttext("(")) reporterror("Missing open parenthesis '('.");
    if (matchword(4, namebuf, "main")) emitdefmain();
    writename(namebuf);
    endline();
    handoveroutput();
    std::fprintf(stderr, "\n%s", namebuf);
    resetlocals();
    argoffset = 0;
    headerarguments();
    stackoff = 0;
    argbytes = argoffset;
    argumentdeclarations();
    parsestatement();
    if (stmtkind != KindReturn && stmtkind != KindGoto) emitreturn();
    functionpool();
    if (nlocals > maxlocals) maxlocals = nlocals;
}

/* argdecl -> argdeclarator { "," argdeclarator } */
void argumentdeclaration(int16 type) {
    for (;;) {
        skipblanks();
        int16 pointer = accepttext("*") || accepttext("(*");
        int16 named = readident(namebuf);
        if (!named) {
            reporterror("Illegal identifier name.");
            skiptoken();
        }
        accepttext(")");
        accepttext("()");
        int16 identity = pointer ? Pointer : Variable;
        int16 size = 0;
        if (accepttext("[")) {
            skipdimension();
            identity = pointer ? Ptrar2 : Pointer;
            size = seconddimension();
        }
        if (named) {
            int16 position = lookuplocal(namebuf);
            if (position == 0) {
                reporterror("Not a valid argument.");
            } else {
                // Every argument is one word, so a char scalar is read as an int.
                SymbolEntry& entry = symbolentry(LocalTable, position);
                entry.identity = static_cast<uint8_t>(identity);
                entry.type = static_cast<uint8_t>(identity == Variable ? int16(Int) : type);
                entry.offset = int16(argbytes - entry.offset);
                entry.size = size;
            }
        }
        argoffset = int16(argoffset - 2);
        skipblanks();
        if (atlistend()) return;
        if (!accepttext(",")) reporterror("Missing comma ','.");
        if (argoffset == 0) return;
    }
}
