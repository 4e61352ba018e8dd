// The TMS9900 code emitter: the instruction lines of every construct.
//
// Operand texts are written in their register-prefixed form ("*R14+, R8") and
// filtered by writeregs, which drops the "R" of every register number unless
// option -r is given. Names and numbers are written outside the filter.
#include <cstdio>

#include "codegen/codegen.h"
#include "common/charclass.h"
#include "common/state.h"
#include "symbols/symbols.h"

namespace {

// Opens an instruction line: the mnemonic and the operand field.
void opencode(const char* mnemonic) { writeopcode(mnemonic); }

// Ends an instruction line, with its remark under -a.
void closecode(const char* remark) { writelineend(remark); }

// A whole instruction line with an operand text given by the caller.
void code(const char* mnemonic, const char* operand, const char* remark = nullptr) {
    writecode(mnemonic, operand, remark);
}

// The lines and line starts made of fixed texts, each written from the text the
// writers keep for it. The starts (false) are continued by their caller.
FixedLine absr8{"ABS", "R8"};
FixedLine jneskip{"JNE", "$ + 6"};
FixedLine jumpstart{"B", "@C$", nullptr, false};
FixedLine runtimecall{"BL", "@C$", nullptr, false};
FixedLine returnline{"B", "*R13", "*   Return From Subroutine"};
FixedLine pushdect{"DECT", "R14", "*   Stack Push (Part 1)"};
FixedLine pushmov{"MOV", "R8, *R14", "*   Stack Push (Part 2)"};
FixedLine pushcall{"BL", "R15", "*   Stack Push"};
FixedLine inctr14{"INCT", "R14"};
FixedLine dectr14{"DECT", "R14"};
FixedLine adjuststart{"AI", "R14, ", nullptr, false};
FixedLine loadstart{"LI", "R8, ", nullptr, false};
FixedLine clrr8{"CLR", "R8"};
FixedLine movbstart{"MOVB", "", nullptr, false};
FixedLine movstart{"MOV", "", nullptr, false};
FixedLine storebytestart{"MOVB", "*R10, @", nullptr, false};
FixedLine storewordstart{"MOV", "R8, @", nullptr, false};
FixedLine addressstep1{"MOV", "R14, R8"};
FixedLine addressremark{nullptr, nullptr, "*   Get Address of Symbol to (Step 1)"};
FixedLine addressinct{"INCT", "R8", "*   Get Address of Symbol (Step 2)"};
FixedLine addressstart{"AI", "R8, ", nullptr, false};
FixedLine loadbyte{"MOVB", "*R8, R8"};
FixedLine shiftbyte{"SRL", "R8, R8"};
FixedLine loadword{"MOV", "*R8, R8"};
FixedLine popaddress{"MOV", "*R14+, R9"};
FixedLine storebyte{"MOVB", "*R10, *R9"};
FixedLine storeword{"MOV", "R8, *R9"};
FixedLine doubleline{"A", "R8, R8", "*   Left-Shift (Double) Primary Register"};
FixedLine addpopline{"A", "*R14+, R8", "*   Add Top-of-Stack to Primary Register"};
FixedLine clearline{"S", "R8, R8", "*   clear primary register"};
FixedLine byteplus{"LI", "R7, >0100"};
FixedLine byteminus{"LI", "R7, >FF00"};
FixedLine bytestepstart{"AB", "R7, ", nullptr, false};
FixedLine inctstart{"INCT", "", nullptr, false};
FixedLine dectstart{"DECT", "", nullptr, false};
FixedLine incstart{"INC", "", nullptr, false};
FixedLine decstart{"DEC", "", nullptr, false};
FixedLine savebyte{"MOVB", "*R8, R9"};
FixedLine saveword{"MOV", "*R8, R9"};
FixedLine restore{"MOV", "R9, R8"};
FixedLine orline{"SOC", "*R14+, R8"};
FixedLine xorline{"XOR", "*R14+, R8"};
FixedLine invtop{"INV", "*R14"};
FixedLine szcline{"SZC", "*R14+, R8"};
FixedLine mpyline{"MPY", "*R14+, R8"};
FixedLine subline{"S", "*R14+, R8"};
FixedLine negline{"NEG", "R8"};
FixedLine halveline{"SRA", "R8, 1"};
FixedLine invline{"INV", "R8"};
FixedLine skipline{"JMP", "$ + 4"};
FixedLine rowmpy{"MPY", "R8, R7"};
FixedLine directcall{"BL", "*R12", "*   call a function"};
FixedLine datastart{"DATA", "", nullptr, false};
FixedLine datalabelstart{"DATA", "C$", nullptr, false};
FixedLine bssstart{"BSS", "", nullptr, false};
FixedLine refstart{"REF", "", nullptr, false};
FixedLine defstart{"DEF", "", nullptr, false};

// A directive line: the directive, then its field written by the caller.
void directive(const char* text) {
    windowbegin();
    padtab();
    writetext(text);
}

// A named object is a byte when it is a plain Char object; pointers are words.
bool isbyteentry(const SymbolEntry& entry) { return !ispointerkind(entry.identity) && entry.type == Char; }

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
    writefixedvalue(jumpstart, n, remark);
}

// Reaches C$n exactly when R8 is zero.
void emitfalsejump(int16 n) {
    if (needtest) writefixed(absr8);
    writefixed(jneskip);
    emitjump(n);
}

// Reaches C$n when the given short jump is not taken.
void emittestjump(LvalueInfo& desc, LvalueFlag unloaded, int16 isor, int16 n) {
    if (unloaded) loadvalue(desc);
    if (needtest) writefixed(absr8);
    code(isor ? "JEQ" : "JNE", "$ + 6");
    emitjump(n);
}

void emitcallruntime(const char* name) {
    writefixed(runtimecall);
    writetext(name);
    closecode("*   Direct Call To Subroutine");
    needtest = 0;
}

void emitreturn() { writefixed(returnline); }

// ---- Stack ----------------------------------------------------------------------------

void emitpush() {
    if (optinlinepush) {
        writefixed(pushdect);
        writefixed(pushmov);
    } else {
        writefixed(pushcall);
    }
    stackoff = static_cast<int16>(stackoff - 2);
}

// Offsets stay even: an odd one moves a step away from zero.
int16 adjuststack(int16 newoff) {
    if (newoff % 2 != 0) newoff = static_cast<int16>(newoff > 0 ? newoff + 1 : newoff - 1);
    int16 d = static_cast<int16>(newoff - stackoff);
    if (d == 0) return newoff;
    if (d == 2) {
        writefixed(inctr14);
    } else if (d == -2) {
        writefixed(dectr14);
    } else {
        writefixedvalue(adjuststart, d, nullptr);
    }
    return newoff;
}

// ---- Loads, stores and addresses ---------------------------------------------------------

void emitloadconst(int16 value) {
    needtest = 0;
    if (value == 0) {
        emitclear();
        return;
    }
    writefixedvalue(loadstart, value, "*   Immediate Value");
}

void emitloadsymbol(const char* name) {
    needtest = 0;
    emitloadprefix();
    writename(name);
    closecode("*   Immediate Value");
}

void emitloadprefix() { writefixed(loadstart); }

void emitloadglobal(const SymbolEntry& entry) {
    needtest = 0;
    if (isbyteentry(entry)) {
        writefixed(clrr8);
        writefixed(movbstart);
        writetext("@");
        writename(entry.name);
        writeregs(", *R10");
    } else {
        writefixed(movstart);
        writetext("@");
        writename(entry.name);
        writeregs(", R8");
    }
    endline();
}

// A byte store sets the status bits from the byte, so they no longer reflect R8.
void emitstoreglobal(const SymbolEntry& entry) {
    writefixed(isbyteentry(entry) ? storebytestart : storewordstart);
    writename(entry.name);
    endline();
    needtest = isbyteentry(entry) ? 1 : 0;
}

// R14 plus the symbol's distance from the current stack offset.
void emitlocaladdress(const SymbolEntry& entry) {
    int16 d = static_cast<int16>(entry.offset - stackoff);
    needtest = 0;
    writefixed(addressstep1);
    writefixed(addressremark);
    if (d == 0) {
        windowbegin();
        endline();
        return;
    }
    if (d == 2) {
        writefixed(addressinct);
        return;
    }
    writefixedvalue(addressstart, d, "*   Get Address of Symbol (Step 2)");
}

// A byte fetched through R8 lands in the high byte and is shifted down by 8.
void emitloadindirect(int16 width) {
    needtest = 0;
    if (width == Char) {
        writefixed(loadbyte);
        writefixed(shiftbyte);
    } else {
        writefixed(loadword);
    }
}

// The target address was pushed before the value was computed. As for a named
// object, a byte store leaves status bits that do not reflect R8.
void emitstoreindirect(int16 width) {
    writefixed(popaddress);
    writefixed(width == Char ? storebyte : storeword);
    stackoff = static_cast<int16>(stackoff + 2);
    needtest = width == Char ? 1 : 0;
}

void emitdouble() {
    writefixed(doubleline);
    needtest = 0;
}

void emitaddpop() {
    writefixed(addpopline);
    stackoff = static_cast<int16>(stackoff + 2);
    needtest = 0;
}

// needtest is left as it was: after too deep a nesting the code goes on as if the
// operand had not been met. A zero that is an operand is emitloadconst(0).
void emitclear() { writefixed(clearline); }

// ---- Increment and decrement -------------------------------------------------------------

// Adding >01 or >FF to the byte steps it by one; a pointer to Int steps by 2.
void emitstep(int16 increment, LvalueInfo& desc) {
    if (isbyteobject(desc)) {
        writefixed(increment ? byteplus : byteminus);
        writefixed(bytestepstart);
    } else if (desc.pointee == Int) {
        writefixed(increment ? inctstart : dectstart);
    } else {
        writefixed(increment ? incstart : decstart);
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
        writefixed(savebyte);
        emitstep(increment, desc);
        writefixed(restore);
        writefixed(shiftbyte);
    } else {
        writefixed(saveword);
        emitstep(increment, desc);
        writefixed(restore);
    }
    needtest = 0;
}

// ---- Operator code of the expression levels -----------------------------------------------
// Each leaves the status bits set from R8.

void emitor() {
    writefixed(orline);
    stackoff = static_cast<int16>(stackoff + 2);
    needtest = 0;
}

void emitxor() {
    writefixed(xorline);
    stackoff = static_cast<int16>(stackoff + 2);
    needtest = 0;
}

// The left operand is inverted in place on the stack.
void emitand() {
    writefixed(invtop);
    writefixed(szcline);
    stackoff = static_cast<int16>(stackoff + 2);
    needtest = 0;
}

// The low word of the product is in R9.
void emitmultiply() {
    writefixed(mpyline);
    writefixed(restore);
    stackoff = static_cast<int16>(stackoff + 2);
    needtest = 0;
}

// R8 becomes right minus left, then its negation.
void emitsubtract() {
    writefixed(subline);
    writefixed(negline);
    stackoff = static_cast<int16>(stackoff + 2);
    needtest = 0;
}

void emithalve() {
    writefixed(halveline);
    needtest = 0;
}

void emitnegate() {
    writefixed(negline);
    needtest = 0;
}

void emitcomplement() {
    writefixed(invline);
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
    writefixed(skipline);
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
    writefixed(rowmpy);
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
    writefixed(directcall);
    writefixed(datastart);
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
    writefixed(refstart);
    writename(name);
    endline();
}

void emitdef(const char* name) {
    writefixed(defstart);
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
    writefixed(bssstart);
    writeunsigned(bytes);
    endline();
}

// A string of the pool: "C$" and the pool label, with "+" and its position when not 0.
void emitstringref(int16 pool, int16 position) {
    writefixed(datalabelstart);
    writesigned(pool);
    if (position != 0) {
        writetext("+");
        writesigned(position);
    }
    endline();
}

void emitpoolopen(int16 size) { opencode(size == 1 ? "BYTE" : "DATA"); }

void emitcaseentry(int16 label, int16 value) {
    writefixed(datalabelstart);
    writesigned(label);
    writetext(",");
    writesigned(value);
    endline();
}

void emitcaseend() {
    writefixed(datastart);
    writetext("0");
    endline();
}

// ---- Constructs of the parsers -------------------------------------------------------------
// Built on the writers and the emitters above, and on nothing else of this file.

void emitlogicalnot() { emitcallruntime("LNEG"); }

void emitswitchcall() { emitcallruntime("SWCH"); }

namespace {

// After a call: its arguments (and a callee's address) leave the stack, and the
// status bits do not follow the result.
void dropcall(int16 bytes) {
    stackoff = adjuststack(static_cast<int16>(stackoff + bytes));
    needtest = 1;
}

}  // namespace

void emitfunctioncall(const char* name, int16 argbytes) {
    emitdirectcall(name);
    dropcall(argbytes);
}

void emitindirectcall(int16 argbytes) {
    emitloadcallee(argbytes);
    emitcallruntime("CIND");
    dropcall(static_cast<int16>(argbytes + 2));
}

// A string of the pool: "C$" and the pool label, with "+" and its position when not 0.
void emitloadstring(int16 pool, int16 position) {
    needtest = 0;
    emitloadprefix();
    writetext("C$");
    writesigned(pool);
    if (position != 0) {
        writetext("+");
        writesigned(position);
    }
    writeremark("*   Immediate Value");
    endline();
}

// The label shares its line with the pool's first directive.
void emitpoollabel(int16 pool) {
    writetext("C$");
    writesigned(pool);
}

// An operand that could not be compiled writes nothing; a test of it is written as
// for any operand.
void emitnovalue() { needtest = 0; }

// The conditional operator: the true branch's value is complete. Gives what the
// join must know of it.
int16 emitternaryelse(int16 falselabel, int16 endlabel) {
    int16 truetest = needtest;
    emitjump(endlabel);
    emitlabel(falselabel);
    return truetest;
}

// Either branch reaches the end label: the status bits follow R8 only if both leave them so.
void emitternaryend(int16 endlabel, int16 truetest) {
    emitlabel(endlabel);
    if (truetest) needtest = 1;
}

// ---- The emitter's own state ----------------------------------------------------------------

int16 labelno;
int16 needtest;

void resetemitter() {
    labelno = 0;
    needtest = 0;
}
