// Source input: file units and the raw line reader, scanner primitives,
// preprocessor and error reporting.
#pragma once

#include <cstdio>

#include "common/charclass.h"
#include "common/state.h"
#include "common/types.h"

// ---- File units and line reader ------------------------------------------------
// Opens a file into the lowest free slot (1 to 4); returns the unit or 0.
int16 openunit(char* name, const char* mode);
// Flushes and closes a unit and frees its slot; returns 0, or -1 when the
// flush or the close failed. Unit 0 and empty slots do nothing.
int closeunit(int16 unit);
// The stream held by a unit: stdin/stdout are not units; nullptr for an empty slot.
FILE* unitstream(int16 unit);
// Reads one line into srcline, its first 255 characters: 1 read, 2 read but cut
// (the line was longer), -1 end, 0 empty slot.
int16 readunitline(int16 unit);
// Removes trailing control characters; returns the remaining length.
int16 trimline(char* text);
// Leaves the next raw source line in srcline, or an empty line with eofflag set.
void readrawline();
// Ends the run: closes every open unit and exits with the given status.
[[noreturn]] void endrun(int status);
// What endrun does last, in place of the exit: for a harness that runs many
// compilations in one process. The handler must not return; nullptr restores the exit.
// Keep the end of a run pluggable: the fuzzer and the replay of every test source run
// thousands of compilations in one process through it.
using RunEnder = void (*)(int status);
void setrunender(RunEnder ender);
// Whether the standard input is a terminal, which decides the prompts; the check is
// isatty unless a test has put its own in place (nullptr restores isatty).
int16 inputisterminal();
using TerminalCheck = int (*)(int fd);
void setterminalcheck(TerminalCheck check);

// ---- Scanner primitives -------------------------------------------------------------
int peeknext();
int takechar();
int nextchar();
int rawnextchar();
// skipblanks and matchtext run for nearly every character the parsers look at:
// the usual case, a token already at srcpos that is not the one sought, is
// decided here without a call.
// The byte at srcpos as an unsigned value; 0 at the end of the line, and for
// a position that lies outside the line buffer. The parsers read the line through
// currentchar and matchtext alone: being checked, they let no input lead a parser
// outside srcline.
inline int currentchar() {
    if (srcpos < 0 || srcpos >= LINESIZE) return 0;
    return static_cast<unsigned char>(srcline[srcpos]);
}
void skipblanksandlines();
inline void skipblanks() {
    int c = currentchar();
    if (c != 0 && !iswhite(c)) return;
    skipblanksandlines();
}
int16 matchtextat(const char* text);
inline int16 matchtext(const char* text) {
    if (srcpos < 0 || srcpos >= LINESIZE || text[0] == 0 || srcline[srcpos] != text[0]) return 0;
    if (text[1] == 0) return 1;   // most tokens sought are one character
    return matchtextat(text);
}
// accepttext and acceptword are tried in long chains: a try that fails on the first
// character stays in the caller.
inline int16 accepttext(const char* text) {
    skipblanks();
    int16 n = matchtext(text);
    if (n == 0) return 0;
    srcpos = static_cast<int16>(srcpos + n);
    return 1;
}
int16 matchword(int16 maxlen, const char* text, const char* keyword);
// The rest of acceptword, once the first character is known to match.
int16 acceptwordat(const char* keyword, int16 len);
inline int16 acceptword(const char* keyword, int16 len) {
    skipblanks();
    if (srcpos < 0 || srcpos >= LINESIZE) return 0;
    if (srcline[srcpos] != keyword[0]) return 0;
    return acceptwordat(keyword, len);
}
void needtoken(const char* token);
int16 readident(char* buf);   // buf must hold NAMESIZE bytes
void skiptoken();

// ---- Preprocessor ---------------------------------------------------------------------
void readsrcline();
void readactiveline();
const char* lookupmacro(const char* name);   // the macro's text, or nullptr
void definemacro();
void openinclude();
void copyasm();

// ---- Error reporting ---------------------------------------------------------------------
void reporterror(const char* message);
int16 confirmquit();

// ---- Limits (limits.cpp): every fixed table and every nesting depth checks here -----------
// True when a fixed table has room; otherwise the one report of every full table,
// "Compiler table overflow.", and false: the caller goes on without storing.
bool checklimit(bool room);
// Enters one more level of a nesting counted in depth: true, and leavelevel must
// follow, below MAXNESTING levels; at the next one false, after the report of checklimit.
bool enterlevel(int16& depth);
void leavelevel(int16& depth);

// Puts the state of this subsystem (slots, preprocessor state) into its starting condition.
void resetinput();
