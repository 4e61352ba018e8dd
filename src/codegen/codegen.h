// Code generation: the assembly output writers and the TMS9900 code emitter.
// The only place that knows instruction and directive texts.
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

// ---- Code emitter -----------------------------------------------------------------------
int16 newlabel();
void emitlabel(int16 n);
void emitjump(int16 n);
void emitfalsejump(int16 n);
// The operand test of a short-circuit chain: isor selects the skip jump of || (JEQ),
// else that of && (JNE).
void emittestjump(LvalueInfo& desc, int16 unloaded, int16 isor, int16 n);
void emitcallruntime(const char* name);
void emitreturn();
void emitpush();
int16 adjuststack(int16 newoff);
void emitloadconst(int16 value);
void emitloadsymbol(const char* name);
void emitloadprefix();
void emitloadglobal(const SymbolEntry& entry);
void emitlocaladdress(const SymbolEntry& entry);
void emitloadindirect(int16 width);
// The two stores set needtest when they store a byte: MOVB leaves the status bits of the byte.
void emitstoreglobal(const SymbolEntry& entry);
void emitstoreindirect(int16 width);
void emitstep(int16 increment, LvalueInfo& desc);
void emitpoststep(int16 increment, LvalueInfo& desc);
void emitdouble();
void emitaddpop();
void emitclear();

// Instruction lines that the expression parser writes for its operators. Each
// leaves needtest 0: its last instruction sets the status bits from R8.
void emitor();            // SOC *R14+, R8
void emitxor();           // XOR *R14+, R8
void emitand();           // INV *R14 ; SZC *R14+, R8
void emitmultiply();      // MPY *R14+, R8 ; MOV R9, R8
void emitsubtract();      // S *R14+, R8 ; NEG R8
void emithalve();         // SRA R8, 1
void emitnegate();        // NEG R8
void emitcomplement();    // INV R8
// The end of a short-circuit chain: the result before the label, JMP $ + 4,
// the label line of n and the result after it. isor selects the || texts.
void emitchainend(int16 isor, int16 n);
void emitrowindex(int16 rowsize);   // LI R7,n ; MPY R8, R7
void emitloadcallee(int16 offset);   // MOV @offset(R14), @C$CALL (MOV *R14, ... for 0)
void emitdirectcall(const char* name);  // BL *R12 (remark) ; DATA NAME

// Directive lines.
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

// Emitters for what the parsers recognise, kept apart from the instruction lines above.
void emitlogicalnot();              // the run-time call of LNEG
void emitswitchcall();              // the run-time call of SWCH, which the case table follows
// The call through the address pushed before argbytes of arguments: the address goes
// into C$CALL, then the run-time call of CIND.
void emitindirectcall(int16 argbytes);
void emitloadstring(int16 pool, int16 position);   // LI R8,C$pool[+position]
void emitpoollabel(int16 pool);     // C$pool at the start of the pool's first line

// ---- Values of the expression levels ------------------------------------------------------
// Codes of the binary operators, as the expression levels recognise them.
enum OperatorCode : int16 {
    OpOr, OpXor, OpAnd, OpEq, OpNe, OpLe, OpGe, OpLt, OpGt, OpAsr, OpAsl,
    OpAdd, OpSub, OpMul, OpDiv, OpRem
};

// Fetches the described value into R8.
void loadvalue(LvalueInfo& desc);
// Stores R8 into the described object.
void storevalue(LvalueInfo& desc);
// The code of a binary operator, its left operand on the stack and its right one in R8.
// The difference of two pointers is a count: left.pointee becomes 0.
void emitoperator(OperatorCode code, LvalueInfo& left, const LvalueInfo& right);

// Puts outcol to its starting value.
void resetcodegen();
