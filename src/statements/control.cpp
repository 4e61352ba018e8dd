// The control statements: if/else, while, do, for, switch with case and
// default, goto and statement labels. Each is compiled in one pass into a
// fixed pattern of labels and jumps; its labels are taken at fixed points so
// that their numbers follow from the order in which constructs are met.
#include "codegen/codegen.h"
#include "common/state.h"
#include "expressions/expressions.h"
#include "input/input.h"
#include "statements/control.h"
#include "statements/statements.h"
#include "symbols/symbols.h"

namespace {

constexpr int16 CASESLOTS = 60;
CaseEntry casetab[CASESLOTS];   // shared by all open switches, innermost cases last
int16 caseptr;                  // next free record of casetab
int16 defaultlabel;             // default of the innermost switch, 0 while it has none

constexpr int16 LOOPFRAMES = 19;
LoopFrame loopq[LOOPFRAMES];    // the open loops and switches, innermost last
int16 loopqtop;                 // frames on loopq

// cond -> "(" exprlist ")"
void condition() {
    needtoken("(");
    expressionlist();
    needtoken(")");
}

// A case constant: hexadecimal, decimal (or a macro naming a number), or a character.
int16 caseconstant() {
    int16 value = 0;
    if (readhex(value) || readdecimal(value) || readcharconst(value)) return value;
    reporterror("Must be a constant value.");
    return 0;
}

void casetable(int16 first) {
    for (int16 i = first; i < caseptr; i++) emitcaseentry(casetab[i].label, casetab[i].value);
    emitcaseend();
}

}  // namespace

// ifstat -> "if" cond statement [ "else" statement ]
void ifstatement() {
    int16 falselabel = newlabel();
    condition();
    emitfalsejump(falselabel);
    // An empty statement leaves stmtkind as it finds it, so each branch starts from the
    // if's own kind: a return before the if, or in the other branch, must not show through.
    stmtkind = KindIf;
    parsestatement();
    if (acceptword("else", 4)) {
        int16 endlabel = newlabel();
        // Control never falls out of a return or goto, so the jump over the else would be dead.
        if (stmtkind != KindReturn && stmtkind != KindGoto) emitjump(endlabel);
        emitlabel(falselabel);
        stmtkind = KindIf;
        parsestatement();
        emitlabel(endlabel);
    } else {
        emitlabel(falselabel);
    }
}

// whilestat -> "while" ( "(1)" | cond ) statement
void whilestatement() {
    LoopFrame frame;
    pushloop(frame);
    emitlabel(frame.continuelabel);
    skipblanks();
    if (matchtext("(1)")) {
        srcpos += 3;
    } else {
        condition();
        emitfalsejump(frame.exitlabel);
    }
    parsestatement();
    emitjump(frame.continuelabel);
    emitlabel(frame.exitlabel);
    popframe();
}

// dostat -> "do" statement "while" cond ";"
void dostatement() {
    LoopFrame frame;
    pushloop(frame);
    int16 toplabel = newlabel();
    emitlabel(toplabel);
    parsestatement();
    needtoken("while");
    emitlabel(frame.continuelabel);
    condition();
    emitfalsejump(frame.exitlabel);
    emitjump(toplabel);
    emitlabel(frame.exitlabel);
    popframe();
    needsemicolon();
}

// forstat -> "for" "(" [ exprlist ] ";" [ exprlist ] ";" [ exprlist ] ")" statement
void forstatement() {
    LoopFrame frame;
    pushloop(frame);
    int16 testlabel = newlabel();
    int16 bodylabel = newlabel();
    needtoken("(");
    skipblanks();
    if (currentchar() == ';') {
        srcpos++;
    } else {
        expressionlist();
        needsemicolon();
    }
    emitlabel(testlabel);
    skipblanks();
    if (currentchar() == ';') {
        srcpos++;
    } else {
        expressionlist();
        emitfalsejump(frame.exitlabel);
        needsemicolon();
    }
    emitjump(bodylabel);
    // The step is compiled where it is read, before the body, and reached through the continue label.
    emitlabel(frame.continuelabel);
    skipblanks();
    if (currentchar() == ')') {
        srcpos++;
    } else {
        expressionlist();
        needtoken(")");
    }
    emitjump(testlabel);
    emitlabel(bodylabel);
    parsestatement();
    emitjump(frame.continuelabel);
    emitlabel(frame.exitlabel);
    popframe();
}

// switchstat -> "switch" cond statement
void switchstatement() {
    int16 savedinswitch = inswitch;
    int16 saveddefault = defaultlabel;
    int16 firstcase = caseptr;
    LoopFrame frame;
    // continue passes over a switch; a frame that could not be pushed must not be touched.
    if (pushloop(frame)) clearcontinue();
    condition();
    int16 dispatchlabel = newlabel();
    defaultlabel = 0;
    inswitch = 1;
    emitjump(dispatchlabel);
    parsestatement();
    emitjump(frame.exitlabel);
    emitlabel(dispatchlabel);
    emitswitchcall();
    casetable(firstcase);
    if (defaultlabel != 0) emitjump(defaultlabel);
    emitlabel(frame.exitlabel);
    popframe();
    defaultlabel = saveddefault;
    caseptr = firstcase;
    inswitch = savedinswitch;
}

// casestat -> "case" constant ":"
void casestatement() {
    if (!inswitch) reporterror("Construct used out of context.");
    if (!checklimit(caseptr < CASESLOTS)) return;
    int16 caselabel = newlabel();
    casetab[caseptr].label = caselabel;
    emitlabel(caselabel);
    casetab[caseptr].value = caseconstant();
    caseptr++;
    needtoken(":");
}

// defaultstat -> "defaul" ":"
void defaultstatement() {
    if (!inswitch) reporterror("Construct used out of context.");
    else if (defaultlabel != 0) reporterror("Symbol is already defined.");
    needtoken(":");
    defaultlabel = newlabel();
    emitlabel(defaultlabel);
}

// gotostat -> "goto" name ";"
void gotostatement() {
    // Once a nested block has moved the stack pointer, a jump could leave it out of step with the target.
    if (nestedalloc <= 0) gotoused = 1;
    else reporterror("Construct used out of context.");
    if (readident(namebuf)) {
        emitjump(labelnumber());
    } else {
        reporterror("Illegal identifier name.");
        skiptoken();
    }
    needsemicolon();
}

// labeldef -> name ":"   (no blank before the colon)
int16 labeldefinition() {
    skipblanks();
    int16 start = srcpos;
    if (!readident(namebuf)) return 0;
    if (currentchar() == ':') {
        srcpos++;
        emitlabel(labelnumber());
        return 1;
    }
    srcpos = start;
    return 0;
}

// ---- Loop queue: the frames that break and continue go by

// The caller's frame is filled even when the queue is full; it then goes on with it alone.
int16 pushloop(LoopFrame& frame) {
    frame.stackoffset = stackoff;
    frame.continuelabel = newlabel();
    frame.exitlabel = newlabel();
    if (!checklimit(loopqtop < LOOPFRAMES)) return 0;
    loopq[loopqtop++] = frame;
    return 1;
}

void popframe() {
    if (loopqtop > 0) loopqtop--;
}

// A switch frame has no continue label, so continue passes over it.
void clearcontinue() {
    if (loopqtop > 0) loopq[loopqtop - 1].continuelabel = 0;
}

LoopFrame* innermostframe() {
    if (loopqtop == 0) {
        reporterror("Construct used out of context.");
        return nullptr;
    }
    return &loopq[loopqtop - 1];
}

LoopFrame* innermostloop() {
    for (int16 i = static_cast<int16>(loopqtop - 1); i >= 0; i--)
        if (loopq[i].continuelabel != 0) return &loopq[i];
    reporterror("Construct used out of context.");
    return nullptr;
}

void resetcontrol() {
    for (CaseEntry& entry : casetab) entry = CaseEntry{};
    caseptr = 0;
    defaultlabel = 0;
    for (LoopFrame& frame : loopq) frame = LoopFrame{};
    loopqtop = 0;
}
