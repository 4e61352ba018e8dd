// Temporary weak definitions so that subsystems can be linked while others are
// still being written. Every real definition replaces its stub. Removed once all exist.
#include <cstdio>
#include <cstdlib>
#include "common/types.h"
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace { [[noreturn]] void missing(const char* f) { std::fprintf(stderr, "not built yet: %s\n", f); std::abort(); } }
#include "input/input.h"
// The linker prefers an ordinary definition to a weak one and reports no duplicate symbol. The C++
// symbol includes the parameter types, so a real function replaces its stub only when its
// parameters match exactly; otherwise the two are separate overloads. Stubs that return a value
// need no return statement because missing is [[noreturn]].
__attribute__((weak)) int16 openunit(char* name, const char* mode) { missing("openunit"); }
// closeoutput reaches this only with a nonzero outunit and takes any nonzero result as a failed
// write.
__attribute__((weak)) int closeunit(int16 unit) { missing("closeunit"); }
// sameasinput asks for the input stream only when inunit is not 0, so a source read from standard
// input does not get here by that path.
__attribute__((weak)) FILE* unitstream(int16 unit) { missing("unitstream"); }
__attribute__((weak)) int16 readunitline(int16 unit) { missing("readunitline"); }
__attribute__((weak)) int16 trimline(char* text) { missing("trimline"); }
__attribute__((weak)) void readrawline() { missing("readrawline"); }
// The real endrun must not return either: internalcheck in the literal pool is [[noreturn]] and
// ends with this call, and kestrelmain has no return statement after its last one.
__attribute__((weak)) void endrun(int status) { missing("endrun"); }
__attribute__((weak)) int peeknext() { missing("peeknext"); }
__attribute__((weak)) int takechar() { missing("takechar"); }
__attribute__((weak)) int nextchar() { missing("nextchar"); }
__attribute__((weak)) int rawnextchar() { missing("rawnextchar"); }
__attribute__((weak)) void skipblanks() { missing("skipblanks"); }
// The result is a length, not just a yes or no: binarylevels adds matchtext(op->text) to srcpos,
// so a match of "<<" must give 2 and a failure 0. The position itself stays put, which lets
// matchoperator test "<" and then "<<" from the same place.
__attribute__((weak)) int16 matchtext(const char* text) { missing("matchtext"); }
__attribute__((weak)) int16 accepttext(const char* text) { missing("accepttext"); }
__attribute__((weak)) int16 matchword(int16 maxlen, const char* text, const char* keyword) { missing("matchword"); }
// The caller passes the keyword's length by hand, as in acceptword("extern", 6), and
// compiletoplevel does not move srcpos afterwards, so accepting a word includes stepping over it.
__attribute__((weak)) int16 acceptword(const char* keyword, int16 len) { missing("acceptword"); }
__attribute__((weak)) void needtoken(const char* token) { missing("needtoken"); }
__attribute__((weak)) int16 readident(char* buf) { missing("readident"); }
// depthoverflow calls this after emitclear, so that an expression nested too deeply still moves on
// in the source.
__attribute__((weak)) void skiptoken() { missing("skiptoken"); }
__attribute__((weak)) void readsrcline() { missing("readsrcline"); }
__attribute__((weak)) void readactiveline() { missing("readactiveline"); }
__attribute__((weak)) const char* lookupmacro(const char* name) { missing("lookupmacro"); }
// Entered with srcpos already 7 further on, just behind "#define".
__attribute__((weak)) void definemacro() { missing("definemacro"); }
// compiletoplevel matches only the seven characters "#includ" and advances by 7, so the final "e"
// of the directive is still ahead when this is entered.
__attribute__((weak)) void openinclude() { missing("openinclude"); }
// Entered with srcpos just behind the four characters of "#asm".
__attribute__((weak)) void copyasm() { missing("copyasm"); }
// internalcheck reports before it calls endrun, so with this stub linked an internal fault aborts
// here and shows the stub's name instead of the formatted message.
__attribute__((weak)) void reporterror(const char* message) { missing("reporterror"); }
__attribute__((weak)) int16 confirmquit() { missing("confirmquit"); }
// startup runs the resets in a fixed order: common state, input, symbols, declarations,
// statements, expressions, code generation. The first one still a stub aborts the run, and since
// startup precedes parseoptions, even a request for the help text stops there.
__attribute__((weak)) void resetinput() { missing("resetinput"); }
#include "codegen/codegen.h"
__attribute__((weak)) int putoutchar(int ch) { missing("putoutchar"); }
__attribute__((weak)) void writechar(int ch) { missing("writechar"); }
__attribute__((weak)) void writetext(const char* text) { missing("writetext"); }
__attribute__((weak)) void writename(const char* name) { missing("writename"); }
__attribute__((weak)) void endline() { missing("endline"); }
__attribute__((weak)) void padtab() { missing("padtab"); }
__attribute__((weak)) void writeremark(const char* text) { missing("writeremark"); }
__attribute__((weak)) int16 writesigned(int16 value) { missing("writesigned"); }
__attribute__((weak)) int16 writehex(int16 value) { missing("writehex"); }
__attribute__((weak)) void writestar() { missing("writestar"); }
__attribute__((weak)) void writefailed() { missing("writefailed"); }
// Label numbers wrap, so 0 can be a valid result. Callers such as logicchain keep a separate flag
// for whether a label was taken instead of testing the number.
__attribute__((weak)) int16 newlabel() { missing("newlabel"); }
__attribute__((weak)) void emitlabel(int16 n) { missing("emitlabel"); }
__attribute__((weak)) void emitjump(int16 n) { missing("emitjump"); }
// parseternary calls this once the condition's value is computed and both of its labels are taken,
// before any code of the true branch.
__attribute__((weak)) void emitfalsejump(int16 n) { missing("emitfalsejump"); }
__attribute__((weak)) void emittestjump(LvalueInfo& desc, int16 unloaded, const char* jump, int16 n) { missing("emittestjump"); }
__attribute__((weak)) void emitcallruntime(const char* name) { missing("emitcallruntime"); }
__attribute__((weak)) void emitreturn() { missing("emitreturn"); }
// binarylevels pushes the left operand before it parses the right one; without that step the right
// operand's code would overwrite the left value.
__attribute__((weak)) void emitpush() { missing("emitpush"); }
__attribute__((weak)) int16 adjuststack(int16 newoff) { missing("adjuststack"); }
__attribute__((weak)) void emitloadconst(int16 value) { missing("emitloadconst"); }
__attribute__((weak)) void emitloadsymbol(const char* name) { missing("emitloadsymbol"); }
__attribute__((weak)) void emitloadprefix() { missing("emitloadprefix"); }
__attribute__((weak)) void emitloadglobal(const SymbolEntry& entry) { missing("emitloadglobal"); }
__attribute__((weak)) void emitstoreglobal(const SymbolEntry& entry) { missing("emitstoreglobal"); }
__attribute__((weak)) void emitlocaladdress(const SymbolEntry& entry) { missing("emitlocaladdress"); }
__attribute__((weak)) void emitloadindirect(int16 width) { missing("emitloadindirect"); }
__attribute__((weak)) void emitstoreindirect(int16 width) { missing("emitstoreindirect"); }
__attribute__((weak)) void emitstep(int16 increment, LvalueInfo& desc) { missing("emitstep"); }
__attribute__((weak)) void emitpoststep(int16 increment, LvalueInfo& desc) { missing("emitpoststep"); }
__attribute__((weak)) void emitdouble() { missing("emitdouble"); }
__attribute__((weak)) void emitaddpop() { missing("emitaddpop"); }
__attribute__((weak)) void emitclear() { missing("emitclear"); }
__attribute__((weak)) void emitor() { missing("emitor"); }
__attribute__((weak)) void emitxor() { missing("emitxor"); }
__attribute__((weak)) void emitand() { missing("emitand"); }
__attribute__((weak)) void emitmultiply() { missing("emitmultiply"); }
__attribute__((weak)) void emitsubtract() { missing("emitsubtract"); }
__attribute__((weak)) void emithalve() { missing("emithalve"); }
__attribute__((weak)) void emitnegate() { missing("emitnegate"); }
__attribute__((weak)) void emitcomplement() { missing("emitcomplement"); }
// Closes a short-circuit chain after its last operand has been tested: isor is 1 for "||" and 0
// for "&&", and n is the label shared by the tests. An expression without such an operator does
// not reach it from logicchain.
__attribute__((weak)) void emitchainend(int16 isor, int16 n) { missing("emitchainend"); }
__attribute__((weak)) void emitrowindex(int16 rowsize) { missing("emitrowindex"); }
__attribute__((weak)) void emitloadcallee(int16 offset) { missing("emitloadcallee"); }
__attribute__((weak)) void emitdirectcall(const char* name) { missing("emitdirectcall"); }
// Runs straight after the banner line and before the first source line is read, so its output
// precedes all compiled code.
__attribute__((weak)) void emitpreamble() { missing("emitpreamble"); }
__attribute__((weak)) void emitend() { missing("emitend"); }
__attribute__((weak)) void emitref(const char* name) { missing("emitref"); }
__attribute__((weak)) void emitdef(const char* name) { missing("emitdef"); }
__attribute__((weak)) void emitdefmain() { missing("emitdefmain"); }
__attribute__((weak)) void emiteven() { missing("emiteven"); }
__attribute__((weak)) void emitbss(int16 bytes) { missing("emitbss"); }
__attribute__((weak)) void emitstringref(int16 pool, int16 position) { missing("emitstringref"); }
// writepool calls this once for each output line. With size 1 and litcount 13 that is twice, for
// 12 values and then 1; with size 2 and litcount 20 there are ten words, so again twice, for 8 and
// 2. An empty pool makes no call.
__attribute__((weak)) void emitpoolopen(int16 size) { missing("emitpoolopen"); }
__attribute__((weak)) void emitcaseentry(int16 label, int16 value) { missing("emitcaseentry"); }
__attribute__((weak)) void emitcaseend() { missing("emitcaseend"); }
__attribute__((weak)) void resetcodegen() { missing("resetcodegen"); }
#include "symbols/symbols.h"
__attribute__((weak)) int16 lookupglobal(const char* name) { missing("lookupglobal"); }
__attribute__((weak)) int16 declareglobal(const char* name, int16 identity, int16 type, int16 offset, int16 size) { missing("declareglobal"); }
__attribute__((weak)) int16 lookuplocal(const char* name) { missing("lookuplocal"); }
__attribute__((weak)) int16 declarelocal(int16 identity, int16 type, int16 offset, int16 size) { missing("declarelocal"); }
__attribute__((weak)) int16 labelnumber() { missing("labelnumber"); }
__attribute__((weak)) void resetlocals() { missing("resetlocals"); }
__attribute__((weak)) void releaselocals(int16 mark) { missing("releaselocals"); }
__attribute__((weak)) int16 storelocal(const char* name, int16 identity, int16 type, int16 offset, int16 size) { missing("storelocal"); }
__attribute__((weak)) SymbolEntry& symbolentry(int16 table, int16 position) { missing("symbolentry"); }
__attribute__((weak)) int16 pushloop(LoopFrame& frame) { missing("pushloop"); }
__attribute__((weak)) void popframe() { missing("popframe"); }
__attribute__((weak)) void clearcontinue() { missing("clearcontinue"); }
__attribute__((weak)) LoopFrame* innermostframe() { missing("innermostframe"); }
__attribute__((weak)) LoopFrame* innermostloop() { missing("innermostloop"); }
// outputsummary calls this and then listmacros, and only when c-text is on and the output is a
// file, so other runs do not meet these two stubs there.
__attribute__((weak)) void listglobals() { missing("listglobals"); }
__attribute__((weak)) void listlocals() { missing("listlocals"); }
__attribute__((weak)) void listsymbols(int16 table) { missing("listsymbols"); }
__attribute__((weak)) void listmacros() { missing("listmacros"); }
__attribute__((weak)) void resetsymbols() { missing("resetsymbols"); }
#include "declarations/declarations.h"
// compiletoplevel has consumed the type word before this call and asks for the semicolon after it.
// A bare "extern" without "char" or "int" arrives as Int with External.
__attribute__((weak)) void globaldeclaration(int16 type, int16 storageclass) { missing("globaldeclaration"); }
__attribute__((weak)) void entrydeclaration() { missing("entrydeclaration"); }
__attribute__((weak)) int16 arraydimension() { missing("arraydimension"); }
// The literal pool's own putlit, getlit and writepool have these same signatures and take over
// when it is linked. The real putlit accepts only sizes 1 and 2 and leaves litcount to appendlit.
__attribute__((weak)) void putlit(int16 size, int16 value) { missing("putlit"); }
__attribute__((weak)) int16 getlit(int16 position, int16 type) { missing("getlit"); }
__attribute__((weak)) void writepool(int16 size) { missing("writepool"); }
// The last choice of the top-level loop: whatever starts with no known keyword or directive is
// taken as a function definition, so a misspelt declaration also ends up here.
__attribute__((weak)) void functiondefinition() { missing("functiondefinition"); }
__attribute__((weak)) void argumentdeclaration(int16 type) { missing("argumentdeclaration"); }
__attribute__((weak)) void localdeclaration(int16 type) { missing("localdeclaration"); }
__attribute__((weak)) int16 defineglobal(int16 identity, int16 type, int16 count) { missing("defineglobal"); }
__attribute__((weak)) int16 initvalue(int16 size, int16 identity, int16& remaining) { missing("initvalue"); }
__attribute__((weak)) void resetdeclarations() { missing("resetdeclarations"); }
#include "statements/statements.h"
__attribute__((weak)) int16 parsestatement() { missing("parsestatement"); }
__attribute__((weak)) void compoundstatement() { missing("compoundstatement"); }
// Only the form without parameters is stubbed here. The overload taking a descriptor and a flag is
// a different symbol, and the real version of this one calls it with fetching on, so each value in
// the list is loaded.
__attribute__((weak)) void expressionlist() { missing("expressionlist"); }
__attribute__((weak)) void needsemicolon() { missing("needsemicolon"); }
__attribute__((weak)) void returnstatement() { missing("returnstatement"); }
__attribute__((weak)) void breakstatement() { missing("breakstatement"); }
__attribute__((weak)) void continuestatement() { missing("continuestatement"); }
__attribute__((weak)) void ifstatement() { missing("ifstatement"); }
__attribute__((weak)) void whilestatement() { missing("whilestatement"); }
__attribute__((weak)) void dostatement() { missing("dostatement"); }
__attribute__((weak)) void forstatement() { missing("forstatement"); }
__attribute__((weak)) void switchstatement() { missing("switchstatement"); }
__attribute__((weak)) void casestatement() { missing("casestatement"); }
__attribute__((weak)) void defaultstatement() { missing("defaultstatement"); }
__attribute__((weak)) void gotostatement() { missing("gotostatement"); }
__attribute__((weak)) int16 labeldefinition() { missing("labeldefinition"); }
__attribute__((weak)) void resetstatements() { missing("resetstatements"); }
#include "expressions/expressions.h"
__attribute__((weak)) void exprvalue() { missing("exprvalue"); }
// A nonzero result means that desc still describes an object to be fetched, and zero that the
// value is already computed. Hence the callers' pattern of calling loadvalue only when the result
// is nonzero.
__attribute__((weak)) int16 parseassign(LvalueInfo& desc) { missing("parseassign"); }
__attribute__((weak)) void loadvalue(LvalueInfo& desc) { missing("loadvalue"); }
// assignlevel calls savetarget before parsing the right-hand side and this afterwards, so the
// target's description has to survive the code in between.
__attribute__((weak)) void storevalue(LvalueInfo& desc) { missing("storevalue"); }
// binarylevels calls this once for each operand: for a+b*c it runs three times, with b and c
// handled in the recursive call one level tighter than "+".
__attribute__((weak)) int16 parseunary(LvalueInfo& desc) { missing("parseunary"); }
__attribute__((weak)) int16 parsepostfix(LvalueInfo& desc) { missing("parsepostfix"); }
__attribute__((weak)) int16 parseoperand(LvalueInfo& desc) { missing("parseoperand"); }
__attribute__((weak)) void emitcall(const SymbolEntry* entry) { missing("emitcall"); }
__attribute__((weak)) int16 loadconstant(int16& slot) { missing("loadconstant"); }
__attribute__((weak)) int16 readhex(int16& slot) { missing("readhex"); }
__attribute__((weak)) int16 readdecimal(int16& slot) { missing("readdecimal"); }
__attribute__((weak)) int16 readcharconst(int16& slot) { missing("readcharconst"); }
__attribute__((weak)) int16 readstring(int16& slot) { missing("readstring"); }
__attribute__((weak)) int readescaped() { missing("readescaped"); }
__attribute__((weak)) void resetexpressions() { missing("resetexpressions"); }
#include "driver/driver.h"
__attribute__((weak)) void startup() { missing("startup"); }
// Nonzero means that the help text was asked for; kestrelmain then ends the run with status 0
// before opening either file.
__attribute__((weak)) int16 parseoptions(int argc, char** argv) { missing("parseoptions"); }
__attribute__((weak)) void compiletoplevel() { missing("compiletoplevel"); }
__attribute__((weak)) void outputsummary() { missing("outputsummary"); }
// Called after closeoutput has set outunit to 0, so the counts are written to the standard output
// and not to the compiled file.
__attribute__((weak)) void consolesummary() { missing("consolesummary"); }
// main does nothing but ignore SIGXFSZ, where it exists, before calling this, so a program linked
// with this stub prints its name on stderr and aborts without returning a status.
__attribute__((weak)) int kestrelmain(int argc, char** argv) { missing("kestrelmain"); }
