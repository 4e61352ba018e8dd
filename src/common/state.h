// Global state shared by several subsystems. All of it lives for the whole run;
// resetcommonstate() puts it into its starting condition.
#pragma once

#include "common/types.h"

// ---- Sizes of the fixed tables --------------------------------------------
// A raw line of up to 255 characters and a zero byte; a rewritten line is
// shorter still (the rewrite keeps at most 80 characters).
constexpr int LINESIZE = 256;
constexpr int NAMESIZE = LINESIZE;  // an identifier buffer: a whole raw line's word
constexpr int GLOBALSLOTS = 256;    // slot 0 never used
constexpr int LOCALENTRIES = 40;    // entry 0 never used
constexpr int MACROBYTES = 1000;
constexpr int LITCELLS = 4096;
constexpr int LITLIMIT = 4094;      // a value is stored only below this position
constexpr int MAXERRORS = 40;
constexpr int16 MAXNESTING = 200;   // levels of parseassign, of parseunary, of parsestatement

// ---- Option flags (set by the command line) --------------------------------
extern int16 optctext;       // -c
extern int16 optcomments;    // -a
extern int16 optregprefix;   // -r
extern int16 optinlinepush;  // -p
extern int16 opttest;        // -t
extern int16 optlocated;     // -e: reports also as FILE:LINE:COLUMN lines, no replies read
extern int16 optxas;         // -x: names and stand-alone remarks as xas99 reads them
extern int16 optfast;        // -f
extern const char* regprefix;  // "R" with -r, else ""

// ---- Counters printed by the summaries -------------------------------------
extern int16 nlines;
extern int16 nglobals;
extern int16 maxlocals;
extern int16 nerrors;

// ---- Current line and scan position ----------------------------------------
extern char srcline[LINESIZE];
extern int16 srcpos;
extern char namebuf[NAMESIZE];
extern int16 eofflag;        // set once the main input is exhausted
extern int16 errlatch;       // one report per statement

// ---- Units --------------------------------------------------------------------
extern int16 inunit;         // 0 = standard input
extern int16 incunit;        // include file being read, 0 = none
extern int16 outunit;        // 0 = standard output

// ---- The stack offset shared by the code generator and the parsers ------------------
// Written by the emitters of codegen/ (codegen.h states what each does to it), and
// by the entry and exit of a block and of a function.
extern int16 stackoff;       // compile-time image of the stack pointer relative to function entry

// ---- Statement and function bookkeeping ---------------------------------------
extern int16 nestedalloc;     // the most bytes a nested block of the function has allocated
extern int16 gotoused;
extern int16 stmtkind;
extern int16 inswitch;

// Kind codes of stmtkind.
enum : int16 {
    KindIf = 1, KindWhile = 2, KindReturn = 3, KindBreak = 4, KindContinue = 5, KindAsm = 6,
    KindExpression = 7, KindDo = 8, KindFor = 9, KindSwitch = 10, KindCase = 11,
    KindDefault = 12, KindGoto = 13, KindLabel = 14
};

// ---- Symbol tables ----------------------------------------------------------------
extern SymbolEntry globaltab[GLOBALSLOTS];
extern SymbolEntry localtab[LOCALENTRIES];
extern int16 localend;       // next free local entry
extern int16 nlocals;

// ---- Macro table: filled by the preprocessor, printed by the listings --------------------
extern char macrotab[MACROBYTES];

// ---- Literal pool ---------------------------------------------------------------------
extern int16 litcount;
extern int16 poollabel;

// Puts every variable above into its starting value and clears the tables.
void resetcommonstate();
