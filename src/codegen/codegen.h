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
void emittestjump(LvalueInfo& desc, int16 unloaded, const char* jump, int16 n);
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

// Puts outcol to its starting value and empties the -f window.
void resetcodegen();

// ---- The -f window (peephole.cpp) ---------------------------------------------------------
// Under -f a line that the emitter begins at column 1 is held in the window instead of
// being written; its rules replace known sequences of such lines by shorter ones. Any
// other output first writes out what the window holds.
void windowbegin();          // the emitter begins a line
int16 windowtake(int ch);    // 1 when ch went into the window's current line
void windowflush();          // writes out what the window holds, rewritten
void resetwindow();
