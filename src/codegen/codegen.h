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
// Reports "Error writing to output file." and ends the run with status 1.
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
void emitstoreglobal(const SymbolEntry& entry);
void emitlocaladdress(const SymbolEntry& entry);
void emitloadindirect(int16 width);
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

// Puts outcol to its starting value.
void resetcodegen();
