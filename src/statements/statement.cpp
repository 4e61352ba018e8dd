// The statement parser: recognises each statement by its first token, compiles
// compound statements with the declaration, allocation and release of their
// locals, the expression statements and return, break and continue, and hands
// the control statements to control.cpp.
#include <cstring>

#include "codegen/codegen.h"
#include "common/state.h"
#include "declarations/declarations.h"
#include "expressions/expressions.h"
#include "input/input.h"
#include "statements/control.h"
#include "statements/statements.h"
#include "symbols/symbols.h"

int16 blockalloc = -1;
int16 blockdepth;

namespace {

int16 statementdepth;   // parsestatement invocations now active

bool atsemicolon() { return currentchar() == ';'; }

// declaration -> ("char" | "int") localdeclaration ";"
void declarationstatement(int16 type) {
    localdeclaration(type);
    needsemicolon();
}

// A #includ or #define among a block's statements is carried out as at the top level.
bool blockdirective() {
    if (accepttext("#includ")) {
        openinclude();
        return true;
    }
    if (accepttext("#define")) {
        definemacro();
        return true;
    }
    return false;
}

// The first statement of a block that is not a declaration moves the stack over the block's locals.
void closedeclarations() {
    if (blockalloc >= 0) {
        stackoff = adjuststack(int16(stackoff - blockalloc));
        // Never lowered: a block without locals may lie inside one that has them.
        if (blockdepth > 1 && blockalloc > nestedalloc) nestedalloc = blockalloc;
    }
    blockalloc = -1;
}

// Tries the keyword statements in their fixed order; returns 1 when one was compiled.
int16 keywordstatement() {
    if (acceptword("if", 2)) { ifstatement(); stmtkind = KindIf; return 1; }
    if (acceptword("while", 5)) { whilestatement(); stmtkind = KindWhile; return 1; }
    if (acceptword("do", 2)) { dostatement(); stmtkind = KindDo; return 1; }
    if (acceptword("for", 3)) { forstatement(); stmtkind = KindFor; return 1; }
    if (acceptword("switch", 6)) { switchstatement(); stmtkind = KindSwitch; return 1; }
    if (acceptword("case", 4)) { casestatement(); stmtkind = KindCase; return 1; }
    if (acceptword("defaul", 6)) { defaultstatement(); stmtkind = KindDefault; return 1; }
    if (acceptword("goto", 4)) { gotostatement(); stmtkind = KindGoto; return 1; }
    if (labeldefinition()) { stmtkind = KindLabel; return 1; }
    if (acceptword("return", 6)) {
        returnstatement();
        needsemicolon();
        stmtkind = KindReturn;
        return 1;
    }
    if (acceptword("break", 5)) {
        breakstatement();
        needsemicolon();
        stmtkind = KindBreak;
        return 1;
    }
    if (acceptword("contin", 6)) {
        continuestatement();
        needsemicolon();
        stmtkind = KindContinue;
        return 1;
    }
    return 0;
}

// statement -> declaration | directive | "{" compound | keyword statement | ";" | "#asm" | exprlist ";"
int16 statementbody() {
    if (acceptword("char", 4)) {
        declarationstatement(Char);
        return stmtkind;
    }
    if (acceptword("int", 3)) {
        declarationstatement(Int);
        return stmtkind;
    }
    if (blockdirective()) return stmtkind;
    closedeclarations();
    skipblanks();
    if (currentchar() == '{') {
        srcpos++;
        compoundstatement();
        return stmtkind;
    }
    if (keywordstatement()) return stmtkind;
    if (accepttext(";")) {
        errlatch = 0;
        return stmtkind;
    }
    if (accepttext("#asm")) {
        copyasm();
        stmtkind = KindAsm;
        return stmtkind;
    }
    expressionlist();
    needsemicolon();
    stmtkind = KindExpression;
    return stmtkind;
}

}  // namespace

int16 parsestatement() {
    if (currentchar() == 0 && eofflag) return 0;
    if (!enterlevel(statementdepth)) {
        srcpos = int16(std::strlen(srcline));   // the rest of the line is skipped
        return stmtkind;
    }
    int16 kind = statementbody();
    leavelevel(statementdepth);
    return kind;
}

// compound -> { statement } "}"
void compoundstatement() {
    blockdepth++;
    int16 entryoff = stackoff;
    int16 mark = localend;
    blockalloc = 0;
    for (;;) {
        skipblanks();
        if (currentchar() == '}') {
            srcpos++;
            break;
        }
        if (eofflag) {
            reporterror("Missing closing brace '}'.");
            break;
        }
        parsestatement();
    }
    blockdepth--;
    // After a return or goto the end of the block is never reached.
    if (stmtkind != KindReturn && stmtkind != KindGoto) adjuststack(entryoff);
    stackoff = entryoff;
    releaselocals(mark);
    blockalloc = -1;
}

void needsemicolon() {
    skipblanks();
    if (atsemicolon()) {
        srcpos++;
        errlatch = 0;
    } else {
        reporterror("Missing semicolon ';'.");
    }
}

// return -> "return" [ exprlist ]
void returnstatement() {
    skipblanks();
    if (!atsemicolon() && !eofflag) expressionlist();
    listlocals();
    adjuststack(0);   // stackoff stays: what follows in the block keeps its layout
    emitreturn();
}

// break -> "break"
void breakstatement() {
    LoopFrame* frame = innermostframe();
    if (!frame) return;
    adjuststack(frame->stackoffset);
    emitjump(frame->exitlabel);
}

// continue -> "contin"
void continuestatement() {
    LoopFrame* frame = innermostloop();
    if (!frame) return;
    adjuststack(frame->stackoffset);
    emitjump(frame->continuelabel);
}

/* localdecl -> [ localdeclarator { "," localdeclarator } ] */
void localdeclaration(int16 type) {
    if (inswitch || gotoused || blockalloc < 0) reporterror("Construct used out of context.");
    for (;;) {
        skipblanks();
        if (atlistend()) return;
        int16 pointer = accepttext("*");
        if (!readident(namebuf)) {
            reporterror("Illegal identifier name.");
            skiptoken();
        }
        int16 known = lookuplocal(namebuf);
        if (known) reporterror("Symbol is already defined.");
        int16 identity = pointer ? Pointer : Variable;
        int16 bytes = 2;
        int16 size = 0;
        if (accepttext("[")) {
            int16 first = arraydimension();
            if (first == 0) {
                identity = pointer ? Ptrar2 : Pointer;
            } else {
                identity = pointer ? Ptrar1 : Array;
                size = seconddimension();
                int count = int16(first * size);
                bytes = int16(haswordelements(identity, type) ? 2 * count : (count + 1) & ~1);
            }
        }
        blockalloc = int16(blockalloc + bytes);
        int16 offset = int16(stackoff - blockalloc);
        if (!known) storelocal(namebuf, identity, type, offset, size);
        skipblanks();
        if (!accepttext(",")) return;
    }
}

void resetstatements() {
    statementdepth = 0;
    blockalloc = -1;
    blockdepth = 0;
    resetcontrol();
}
