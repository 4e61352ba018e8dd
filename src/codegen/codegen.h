// Code generation: the assembly output writers and the TMS9900 code emitter.
// The only place that knows instruction and directive texts, registers, labels
// and run-time routines. The parsers call one emitter for each construct they
// recognise; the emitters keep the books of the stack and of the status bits.
#pragma once

#include "common/types.h"

// ---- Output writers ------------------------------------------------------------------
extern int16 outcol;   // 1-based column of the next character on the current line

int putoutchar(int ch);
void writechar(int ch);
void writetext(const char* text);
// Writes an operand text, dropping the "R" of each register number unless -r is given.
void writeregs(const char* text);
void writename(const char* name);
void endline();
void padtab();
void writeremark(const char* text);
int16 writesigned(int16 value);
int16 writeunsigned(int16 value);
int16 writehex(int16 value);
void writestar();
// Reports "Error writing to output file.", even after a report of the same
// statement, and ends the run with status 1.
[[noreturn]] void writefailed();

// The pieces of an instruction line, each written by one call: the start
// (padtab, the mnemonic, padtab), the end (the remark, when not nullptr, and
// endline), and a whole line whose operand goes through writeregs.
void writeopcode(const char* mnemonic);
void writelineend(const char* remark);
void writecode(const char* mnemonic, const char* operand, const char* remark);

// A line, or the start of one, made of fixed texts: padtab, the mnemonic,
// padtab and the operand through writeregs (all left out when the mnemonic is
// nullptr), the remark when not nullptr, and endline when whole. Each is one
// object of the emitter, which keeps its own finished text: writefixed builds
// it the first time the line starts at column 1 under the options -a and -r
// in force, and then copies it whenever it does.
constexpr int FIXEDTEXTSIZE = 112;
struct FixedLine {
    const char* const mnemonic;
    const char* const operand;
    const char* const remark = nullptr;
    const bool whole = true;
    int16 builtfor = 0;   // the options the text was built for; 0: not built
    int16 length = 0;
    char text[FIXEDTEXTSIZE] = {};
};
void writefixed(FixedLine& line);
// A line start, a number in decimal (as writesigned), the remark when not
// nullptr, and endline.
void writefixedvalue(FixedLine& start, int16 value, const char* remark);

// The writers gather the output before its stream sees it. This hands the
// stream what they hold, which only fills its buffer and never makes it write,
// and lets the writers look the stream up again. Call it before every console
// write, every read of standard input, every close of a unit and every flush
// of the standard output, so that these see the output as far as it was written.
void handoveroutput();
// Before a line is read from a file: a read may write out a line-buffered
// standard output, so such a stream is handed what the writers hold.
void handoverbeforeread();

// ---- Code emitter -----------------------------------------------------------------------
// Each emitter keeps two books itself; beside each is what it does to them:
//   stackoff  the compile-time image of R14 (common/state.h): "-2" after a push,
//             "+2" after a pop; not written when not named.
//   needtest  "0" when the status bits follow R8 afterwards, "1" when they do not,
//             "=" when it is left as it was.
// Outside this folder stackoff is written only at the entry and exit of a block and
// of a function, and needtest never.
extern int16 labelno;     // the last label number taken
extern int16 needtest;    // 1 when the status bits may not follow R8

int16 newlabel();                               // the next label number
void emitlabel(int16 n);                        // C$n alone on its line; needtest =
void emitjump(int16 n);                         // B @C$n; needtest =
// Reaches C$n exactly when R8 is zero: ABS R8 first when needtest is set. needtest =
void emitfalsejump(int16 n);
// The operand test of a short-circuit chain: the fetch when unloaded, ABS R8 when
// needtest is set, the skip jump of || (JEQ, isor set) or of && (JNE), B @C$n.
// needtest as the fetch leaves it.
void emittestjump(LvalueInfo& desc, LvalueFlag unloaded, int16 isor, int16 n);
// BL @C$name; needtest 0. The pop of a binary routine is counted by emitoperator.
void emitcallruntime(const char* name);
void emitreturn();                              // B *R13; needtest =

// ---- Stack
void emitpush();                                // stackoff -2; needtest =
// Moves R14 to newoff, made even away from zero, and returns that offset; stackoff is
// left to the caller, who stores the result when the new offset holds from here on.
int16 adjuststack(int16 newoff);                // needtest =

// ---- Loads, stores and addresses: each load leaves needtest 0
void emitloadconst(int16 value);                // LI R8,value (S R8,R8 for 0); needtest 0
void emitloadsymbol(const char* name);          // LI R8,NAME; needtest 0
void emitloadprefix();                          // "LI R8, " of a load written by an emitter
void emitloadglobal(const SymbolEntry& entry);  // needtest 0
void emitlocaladdress(const SymbolEntry& entry);   // from entry.offset and stackoff; needtest 0
void emitloadindirect(int16 width);             // needtest 0
// A store of a byte leaves the status bits of the byte: needtest 1 for a byte, 0 for a word.
void emitstoreglobal(const SymbolEntry& entry);
void emitstoreindirect(int16 width);            // pops the target's address: stackoff +2
void emitstep(int16 increment, LvalueInfo& desc);       // the object stepped in memory; needtest =
// Leaves the old value in R8 and steps the object: needtest 1 for a named global
// (the status bits follow the object in memory), else 0.
void emitpoststep(int16 increment, LvalueInfo& desc);
void emitdouble();                              // needtest 0
void emitaddpop();                              // A *R14+,R8: stackoff +2; needtest 0
void emitclear();                               // S R8,R8; needtest =

// ---- Operator lines, each with needtest 0: those that pop the left operand stackoff +2
void emitor();            // SOC *R14+, R8
void emitxor();           // XOR *R14+, R8
void emitand();           // INV *R14 ; SZC *R14+, R8
void emitmultiply();      // MPY *R14+, R8 ; MOV R9, R8
void emitsubtract();      // S *R14+, R8 ; NEG R8
void emithalve();         // SRA R8, 1: no pop
void emitnegate();        // NEG R8: no pop
void emitcomplement();    // INV R8: no pop
// The end of a short-circuit chain: the result before the label, JMP $ + 4,
// the label line of n and the result after it. isor selects the || texts. needtest 0
void emitchainend(int16 isor, int16 n);
void emitrowindex(int16 rowsize);   // LI R7,n ; MPY R8, R7; needtest =
// The two halves of the calls below, which keep the books: neither touches them.
void emitloadcallee(int16 offset);   // MOV @offset(R14), @C$CALL (MOV *R14, ... for 0)
void emitdirectcall(const char* name);  // BL *R12 (remark) ; DATA NAME

// ---- Directive lines: neither book is touched
void emitpreamble();                // the four REF lines
void emitend();                     // END
void emitref(const char* name);     // REF NAME
void emitdef(const char* name);     // DEF NAME
void emitdefmain();                 // DEF MAIN
void emiteven();                    // EVEN
void emitbss(int16 bytes);          // BSS n
void emitstringref(int16 pool, int16 position);  // DATA C$pool[+position]
void emitpoolopen(int16 size);      // opens a BYTE (size 1) or DATA line
void emitcaseentry(int16 label, int16 value);    // DATA C$label,value
void emitcaseend();                 // DATA 0
void emitpoollabel(int16 pool);     // C$pool at the start of the pool's first line

// ---- Constructs of the parsers
void emitlogicalnot();                          // BL @C$LNEG; needtest 0
void emitswitchcall();                          // BL @C$SWCH, which the case table follows
// The call of a function by name, argbytes of arguments pushed: the call, then the
// arguments dropped (stackoff +argbytes). needtest 1: the status bits do not follow the result.
void emitfunctioncall(const char* name, int16 argbytes);
// The call of the address pushed before argbytes of arguments: the address goes into
// C$CALL, then BL @C$CIND; the arguments and the address dropped (stackoff +argbytes+2).
// needtest 1.
void emitindirectcall(int16 argbytes);
void emitloadstring(int16 pool, int16 position);   // LI R8,C$pool[+position]; needtest 0
// An operand that could not be compiled (a label's name, or a name the full global
// table could not take): nothing written; needtest 0, as after any operand.
void emitnovalue();
// The conditional operator, after the true branch's value: B @C$endlabel and the label
// line of falselabel. Returns what emitternaryend must know of the true branch.
int16 emitternaryelse(int16 falselabel, int16 endlabel);
// The label line of endlabel: needtest 1 when either branch left it 1.
void emitternaryend(int16 endlabel, int16 truetest);

// ---- Values of the expression levels (values.cpp) -----------------------------------------
// Codes of the binary operators, as the expression levels recognise them.
enum OperatorCode : int16 {
    OpOr, OpXor, OpAnd, OpEq, OpNe, OpLe, OpGe, OpLt, OpGt, OpAsr, OpAsl,
    OpAdd, OpSub, OpMul, OpDiv, OpRem
};

// Fetches the described value into R8 (nothing when it is there already); a load
// leaves needtest 0, and nothing written leaves it as it was.
void loadvalue(LvalueInfo& desc);
// Stores R8 into the described object, as emitstoreglobal or emitstoreindirect.
void storevalue(LvalueInfo& desc);
// Before the value of an assignment is computed: a target whose address is in R8
// keeps it on the stack for storevalue (stackoff -2), else nothing.
void savetarget(const LvalueInfo& desc);
// The code of a binary operator, its left operand on the stack and its right one in R8:
// stackoff +2, needtest 0. The difference of two pointers is a count: left.pointee becomes 0.
void emitoperator(OperatorCode code, LvalueInfo& left, const LvalueInfo& right);
// ++ or -- before an object: stepped in memory, then fetched. needtest 0
void emitprestep(int16 increment, LvalueInfo& desc);
// The address that * reads through into R8: desc's value, fetched when unloaded. needtest 0
void loadpointer(LvalueInfo& desc, LvalueFlag unloaded);
// An index in R8 becomes the address of its element: scaled for elements of width Int,
// then added to the base popped from the stack. stackoff +2, needtest 0
void emitindexaddress(int16 width);

// Puts outcol, the label numbers and needtest to their starting values, and empties
// the -f window.
void resetcodegen();
void resetemitter();    // the emitter's part of it

// ---- The -f window (peephole.cpp) ---------------------------------------------------------
// Under -f a line that the emitter begins at column 1 is held in the window instead of
// being written; its rules replace known sequences of such lines by shorter ones. Any
// other output first writes out what the window holds.
void windowbegin();          // the emitter begins a line
int16 windowtake(int ch);    // 1 when ch went into the window's current line
void windowflush();          // writes out what the window holds, rewritten
void resetwindow();
