// The TMS9900 code emitter: the instruction lines of every construct.
//
// Operand texts are written in their register-prefixed form ("*R14+, R8") and
// filtered by writeregs, which drops the "R" of every register number unless
// option -r is given. Names and numbers are written outside the filter.
#include <cstdio>

#include "codegen/codegen.h"
#include "common/charclass.h"
#include "common/state.h"
#include "expressions/expressions.h"
#include "symbols/symbols.h"

namespace {

// Opens an instruction line: the mnemonic and the operand field.
void opencode(const char* mnemonic) {
    windowbegin();
    padtab();
    writetext(mnemonic);
    padtab();
}

// Ends an instruction line, with its remark under -a.
void closecode(const char* remark) {
    if (remark != nullptr) writeremark(remark);
    endline();
}

// A whole instruction line with a fixed operand text.
void code(const char* mnemonic, const char* operand, const char* remark = nullptr) {
    opencode(mnemonic);
    writeregs(operand);
    closecode(remark);
}

// A directive line: the directive, then its field written by the caller.
void directive(const char* text) {
    windowbegin();
    padtab();
    writetext(text);
}

// A named object is a byte when it is a plain Char object; pointers are words.
bool isbyteentry(const SymbolEntry& entry) { return entry.identity < Pointer && entry.type == Char; }

// Whether the object that desc describes is a byte.
bool isbyteobject(const LvalueInfo& desc) {
    if (desc.reftype != 0) return desc.reftype == Char;
    return isbyteentry(symbolentry(desc.symtable, desc.sympos));
}

// The operand of the object that desc describes: through R8 or by name.
void writeobject(const LvalueInfo& desc) {
    if (desc.reftype != 0) {
        writeregs("*R8");
        return;
    }
    writetext("@");
    writename(symbolentry(desc.symtable, desc.sympos).name);
}

}  // namespace

int16 newlabel() {
    labelno++;
    return labelno;
}

// ---- Jumps and labels ------------------------------------------------------------------

void emitlabel(int16 n) {
    windowbegin();
    writetext("C$");
    writesigned(n);
    endline();
}

void emitjump(int16 n) {
    char remark[32] = "";
    if (optcomments) std::snprintf(remark, sizeof remark, "*   Jump to C$%d", n);   // only -a shows it
    opencode("B");
    writetext("@C$");
    writesigned(n);
    closecode(remark);
}

// Reaches C$n exactly when R8 is zero.
void emitfalsejump(int16 n) {
    if (needtest) code("ABS", "R8");
    code("JNE", "$ + 6");
    emitjump(n);
}

// Reaches C$n when the given short jump is not taken.
void emittestjump(LvalueInfo& desc, int16 unloaded, const char* jump, int16 n) {
    if (unloaded) loadvalue(desc);
    if (needtest) code("ABS", "R8");
    code(jump, "$ + 6");
    emitjump(n);
}

void emitcallruntime(const char* name) {
    opencode("BL");
    writetext("@C$");
    writetext(name);
    closecode("*   Direct Call To Subroutine");
    needtest = 0;
}

void emitreturn() { code("B", "*R13", "*   Return From Subroutine"); }

// ---- Stack ----------------------------------------------------------------------------

void emitpush() {
    if (optinlinepush) {
        code("DECT", "R14", "*   Stack Push (Part 1)");
        code("MOV", "R8, *R14", "*   Stack Push (Part 2)");
    } else {
        code("BL", "R15", "*   Stack Push");
    }
    stackoff = static_cast<int16>(stackoff - 2);
}

// Offsets stay even: an odd one moves a step away from zero.
int16 adjuststack(int16 newoff) {
    if (newoff % 2 != 0) newoff = static_cast<int16>(newoff > 0 ? newoff + 1 : newoff - 1);
    int16 d = static_cast<int16>(newoff - stackoff);
    if (d == 0) return newoff;
    if (d == 2) {
        code("INCT", "R14");
    } else if (d == -2) {
        code("DECT", "R14");
    } else {
        opencode("AI");
        writeregs("R14, ");
        writesigned(d);
        endline();
    }
    return newoff;
}

// ---- Loads, stores and addresses ---------------------------------------------------------

void emitloadconst(int16 value) {
    if (value == 0) {
        emitclear();
        return;
    }
    emitloadprefix();
    writesigned(value);
    closecode("*   Immediate Value");
}

void emitloadsymbol(const char* name) {
    emitloadprefix();
    writename(name);
    closecode("*   Immediate Value");
}

void emitloadprefix() {
    opencode("LI");
    writeregs("R8, ");
}

void emitloadglobal(const SymbolEntry& entry) {
    if (isbyteentry(entry)) {
        code("CLR", "R8");
        opencode("MOVB");
        writetext("@");
        writename(entry.name);
        writeregs(", *R10");
    } else {
        opencode("MOV");
        writetext("@");
        writename(entry.name);
        writeregs(", R8");
    }
    endline();
}

// A byte store sets the status bits from the byte, so they no longer reflect R8.
void emitstoreglobal(const SymbolEntry& entry) {
    if (isbyteentry(entry)) {
        opencode("MOVB");
        writeregs("*R10, @");
    } else {
        opencode("MOV");
        writeregs("R8, @");
    }
    writename(entry.name);
    endline();
    needtest = isbyteentry(entry) ? 1 : 0;
}

// R14 plus the symbol's distance from the current stack offset.
void emitlocaladdress(const SymbolEntry& entry) {
    int16 d = static_cast<int16>(entry.offset - stackoff);
    code("MOV", "R14, R8");
    windowbegin();
    writeremark("*   Get Address of Symbol to (Step 1)");
    endline();
    if (d == 0) {
        windowbegin();
        endline();
        return;
    }
    if (d == 2) {
        opencode("INCT");
        writeregs("R8");
    } else {
        opencode("AI");
        writeregs("R8, ");
        writesigned(d);
    }
    closecode("*   Get Address of Symbol (Step 2)");
}

// A byte fetched through R8 lands in the high byte and is shifted down by 8.
void emitloadindirect(int16 width) {
    if (width == Char) {
        code("MOVB", "*R8, R8");
        code("SRL", "R8, R8");
    } else {
        code("MOV", "*R8, R8");
    }
}

// The target address was pushed before the value was computed. As for a named
// object, a byte store leaves status bits that do not reflect R8.
void emitstoreindirect(int16 width) {
    code("MOV", "*R14+, R9");
    if (width == Char) code("MOVB", "*R10, *R9");
    else code("MOV", "R8, *R9");
    stackoff = static_cast<int16>(stackoff + 2);
    needtest = width == Char ? 1 : 0;
}

void emitdouble() { code("A", "R8, R8", "*   Left-Shift (Double) Primary Register"); }

void emitaddpop() {
    code("A", "*R14+, R8", "*   Add Top-of-Stack to Primary Register");
    needtest = 0;
}

void emitclear() { code("S", "R8, R8", "*   clear primary register"); }

// ---- Increment and decrement -------------------------------------------------------------

// Adding >01 or >FF to the byte steps it by one; a pointer to Int steps by 2.
void emitstep(int16 increment, LvalueInfo& desc) {
    if (isbyteobject(desc)) {
        code("LI", increment ? "R7, >0100" : "R7, >FF00");
        opencode("AB");
        writeregs("R7, ");
    } else if (desc.pointee == Int) {
        opencode(increment ? "INCT" : "DECT");
    } else {
        opencode(increment ? "INC" : "DEC");
    }
    writeobject(desc);
    endline();
}

// Leaves the old value in R8 and steps the object.
void emitpoststep(int16 increment, LvalueInfo& desc) {
    if (desc.reftype == 0) {
        loadvalue(desc);
        emitstep(increment, desc);
        needtest = 1;   // the status bits now reflect the object in memory
        return;
    }
    if (isbyteobject(desc)) {
        code("MOVB", "*R8, R9");
        emitstep(increment, desc);
        code("MOV", "R9, R8");
        code("SRL", "R8, R8");
    } else {
        code("MOV", "*R8, R9");
        emitstep(increment, desc);
        code("MOV", "R9, R8");
    }
    needtest = 0;
}

// ---- Operator code of the expression levels -----------------------------------------------
// Each leaves the status bits set from R8.

void emitor() {
    code("SOC", "*R14+, R8");
    needtest = 0;
}

void emitxor() {
    code("XOR", "*R14+, R8");
    needtest = 0;
}

// The left operand is inverted in place on the stack.
void emitand() {
    code("INV", "*R14");
    code("SZC", "*R14+, R8");
    needtest = 0;
}

// The low word of the product is in R9.
void emitmultiply() {
    code("MPY", "*R14+, R8");
    code("MOV", "R9, R8");
    needtest = 0;
}

// R8 becomes right minus left, then its negation.
void emitsubtract() {
    code("S", "*R14+, R8");
    code("NEG", "R8");
    needtest = 0;
}

void emithalve() {
    code("SRA", "R8, 1");
    needtest = 0;
}

void emitnegate() {
    code("NEG", "R8");
    needtest = 0;
}

void emitcomplement() {
    code("INV", "R8");
    needtest = 0;
}

// The result texts carry their mnemonic padded to 8 characters.
void emitchainend(int16 isor, int16 n) {
    const char* zero = "S       R8, R8";
    const char* truth = "MOV     R15, R8";
    windowbegin();
    padtab();
    writeregs(isor ? zero : truth);
    endline();
    code("JMP", "$ + 4");
    emitlabel(n);
    windowbegin();
    padtab();
    writeregs(isor ? truth : zero);
    endline();
    needtest = 0;
}

// R8 becomes the first index times the row length.
void emitrowindex(int16 rowsize) {
    windowbegin();
    padtab();
    writeregs("LI R7,");
    writesigned(rowsize);
    endline();
    code("MPY", "R8, R7");
}

// The callee's address, pushed before the arguments, is copied into C$CALL just
// before the call, so a call inside an argument cannot replace it.
void emitloadcallee(int16 offset) {
    char operand[32];
    if (offset == 0) std::snprintf(operand, sizeof operand, "*R14, @C$CALL");
    else std::snprintf(operand, sizeof operand, "@%d(R14), @C$CALL", offset);
    code("MOV", operand);
}

void emitdirectcall(const char* name) {
    opencode("BL");
    writetext("*");
    writetext(regprefix);
    writetext("12");
    closecode("*   call a function");
    opencode("DATA");
    writename(name);
    endline();
}

// ---- Directives -------------------------------------------------------------------------

void emitpreamble() {
    static const char* const refs[] = {
        "REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE",
        "REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE",
        "REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE",
        "REF  POLL,TSCRN,EXIT,C$CALL",
    };
    for (const char* line : refs) {
        directive(line);
        endline();
    }
}

// The last line of the output: the window is written out after it.
void emitend() {
    directive("END");
    endline();
    windowflush();
}

void emitref(const char* name) {
    opencode("REF");
    writename(name);
    endline();
}

void emitdef(const char* name) {
    opencode("DEF");
    writename(name);
    endline();
}

void emitdefmain() {
    directive("DEF MAIN");
    endline();
}

void emiteven() {
    directive("EVEN");
    endline();
}

void emitbss(int16 bytes) {
    opencode("BSS");
    writeunsigned(bytes);
    endline();
}

// A string of the pool: "C$" and the pool label, with "+" and its position when not 0.
void emitstringref(int16 pool, int16 position) {
    opencode("DATA");
    writetext("C$");
    writesigned(pool);
    if (position != 0) {
        writetext("+");
        writesigned(position);
    }
    endline();
}

void emitpoolopen(int16 size) { opencode(size == 1 ? "BYTE" : "DATA"); }

void emitcaseentry(int16 label, int16 value) {
    opencode("DATA");
    writetext("C$");
    writesigned(label);
    writetext(",");
    writesigned(value);
    endline();
}

void emitcaseend() {
    opencode("DATA");
    writetext("0");
    endline();
}
