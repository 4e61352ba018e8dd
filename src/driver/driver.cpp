// The compiler driver: start-up, command line, the top-level loop over
// declarations, directives and function definitions, and the summaries.
#include "driver/driver.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "codegen/codegen.h"
#include "common/state.h"
#include "declarations/declarations.h"
#include "expressions/expressions.h"
#include "input/input.h"
#include "statements/statements.h"
#include "symbols/symbols.h"

const char banner[] = "* kestrel 0.1 - C subset compiler for the TMS9900 - the kestrel project";

namespace {

constexpr int FILENAMESIZE = 88;   // 87 characters and a zero byte
char infile[FILENAMESIZE];
char outfile[FILENAMESIZE];
bool infiletoolong;
bool outfiletoolong;

void console(const char* text) {
    handoveroutput();
    std::fputs(text, stderr);
}

// Copies the rest of an -i or -o argument; a name that does not fit is invalid.
void takefilename(char* buf, bool& toolong, const char* rest) {
    toolong = std::strlen(rest) >= FILENAMESIZE;
    if (toolong) buf[0] = 0;
    else std::strcpy(buf, rest);
}

void helptext() {
    console("\n* Usage: kestrel [options] -i[inputfile] -o[outputfile]\n\n");
    console("\t-c\tInclude c-text with output.\n");
    console("\t-a\tInclude assembly-language comments.\n");
    console("\t-r\tInclude 'R' prefix with register numbers.\n");
    console("\t-p\tUse in-line push code.\n");
    console("\t-f\tFaster, smaller code.\n");
    console("\t-t\tRun compiler in test mode.\n");
    console("\t-e\tShow errors as FILE:LINE:COLUMN; wait for no reply.\n");
    console("\t-x\tWrite assembly for the xas99 cross-assembler.\n");
    console("\t-?\tThis help text.\n\n");
}

// One console line for an argument, or part of one, that changes nothing: the run goes
// on as without it. Each starts a line of its own after the banner.
void ignored(const char* what, const char* expected) {
    handoveroutput();
    std::fprintf(stderr, "\nkestrel: ignored %s: %s", what, expected);
}

void ignoredword(const char* arg, const char* previous) {
    char what[FILENAMESIZE + 8];
    char expected[2 * FILENAMESIZE + 64];
    std::snprintf(what, sizeof what, "'%.*s'", FILENAMESIZE, arg);
    bool afterletter = previous != nullptr && previous[0] == '-' &&
                       (previous[1] == 'i' || previous[1] == 'I' || previous[1] == 'o' || previous[1] == 'O') &&
                       previous[2] == 0;
    if (afterletter)
        std::snprintf(expected, sizeof expected, "the name follows its letter without a blank, as in %s%.*s", previous,
                      FILENAMESIZE, arg);
    else
        std::snprintf(expected, sizeof expected, "options begin with '-'; a file is named as -i%.*s or -o%.*s",
                      FILENAMESIZE, arg, FILENAMESIZE, arg);
    ignored(what, expected);
}

void ignoredletter(const char* arg) {
    char what[FILENAMESIZE + 8];
    std::snprintf(what, sizeof what, "'%.*s'", FILENAMESIZE, arg);
    if (arg[1] == 0) ignored(what, "an option letter follows the '-'");
    else if (arg[1] == '-') ignored(what, "options are single letters; the help text is -?");
    else ignored(what, "no such option letter; -? lists them");
}

// Only the letter after the '-' counts: "-ca" is -c.
void ignoredrest(const char* arg) {
    char what[2 * FILENAMESIZE + 16];
    std::snprintf(what, sizeof what, "'%.*s' of '%.*s'", FILENAMESIZE, arg + 2, FILENAMESIZE, arg);
    ignored(what, "an option is one letter; give each letter its own '-'");
}

void echosetting(const char* text, int16 flag) {
    console(text);
    console(flag ? " [YES]\n" : " [NO]\n");
}

void complain(const char* which, const char* stream) {
    console(which);
    console(" filename is invalid.  Using ");
    console(stream);
    console(" instead.\n");
}

// The output must not be the file being compiled: writing it would destroy the source.
bool sameasinput(const char* name) {
    if (inunit == 0) return false;
    FILE* in = unitstream(inunit);
    struct stat instat, outstat;
    if (!in || fstat(fileno(in), &instat) != 0 || stat(name, &outstat) != 0) return false;
    return instat.st_dev == outstat.st_dev && instat.st_ino == outstat.st_ino;
}

void openinput() {
    if (infile[0] != 0 && !infiletoolong) {
        int16 unit = openunit(infile, "r");
        if (unit != 0) {
            inunit = unit;
            return;
        }
    }
    complain("Input", "stdin");
    inunit = 0;
    if (inputisterminal()) console("kestrel: reading the source from the terminal; end it with Ctrl-D\n");
}

void openoutput() {
    if (outfile[0] != 0 && !outfiletoolong && !sameasinput(outfile)) {
        int16 unit = openunit(outfile, "w");
        if (unit != 0) {
            outunit = unit;
            return;
        }
    }
    complain("Output", "stdout");
    outunit = 0;
}

void preamble() {
    writetext(banner);
    endline();
    emitpreamble();
}

// "*   N<tab>text": the star comes from writestar, as on every comment line.
void statline(int16 value, const char* text) {
    writestar();
    writetext("   ");
    writesigned(value);
    padtab();
    writetext(text);
    endline();
}

void starblank() {
    writestar();
    writetext(" ");
    endline();
}

void summaryline(int16 value, const char* text) {
    writesigned(value);
    padtab();
    writetext(text);
    endline();
}

}  // namespace

void startup() {
    resetcommonstate();
    resetinput();
    resetsymbols();
    resetdeclarations();
    resetstatements();
    resetexpressions();
    resetcodegen();
    infile[0] = outfile[0] = 0;
    infiletoolong = outfiletoolong = false;
}

int16 parseoptions(int argc, char** argv) {
    srcpos = 0;
    srcline[0] = 0;
    console("\n");
    console(banner);
    endline();
    optctext = optcomments = optregprefix = optinlinepush = opttest = optlocated = optxas = optfast = 0;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (arg[0] != '-') {
            ignoredword(arg, i > 1 ? argv[i - 1] : nullptr);
            continue;
        }
        switch (arg[1]) {
            case '?': helptext(); return 1;
            case 'a': case 'A': optcomments = 1; break;
            case 'c': case 'C': optctext = 1; break;
            case 'e': case 'E': optlocated = 1; break;
            case 'f': case 'F': optfast = 1; break;
            case 'i': case 'I': takefilename(infile, infiletoolong, arg + 2); continue;
            case 'o': case 'O': takefilename(outfile, outfiletoolong, arg + 2); continue;
            case 'p': case 'P': optinlinepush = 1; break;
            case 'r': case 'R': optregprefix = 1; break;
            case 't': case 'T': opttest = 1; break;
            case 'x': case 'X': optxas = 1; break;
            default: ignoredletter(arg); continue;
        }
        if (arg[2] != 0) ignoredrest(arg);
    }
    console("\n");
    echosetting("- Including c-text", optctext);
    echosetting("- Adding assembly-language comments", optcomments);
    echosetting("- Using 'R' to prefix register numbers", optregprefix);
    echosetting("- Using in-line push code", optinlinepush);
    echosetting("- Running compiler in test mode", opttest);
    console("\n");
    regprefix = optregprefix ? "R" : "";
    srcpos = 0;
    srcline[0] = 0;
    return 0;
}

/* toplevel -> { extern-list | char-list | int-list | entry-list | #asm | #include | #define | function } */
void compiletoplevel() {
    // A source of nothing but blank lines and comments is an empty program, not a
    // function definition without a name.
    skipblanks();
    if (eofflag) return;
    do {
        if (acceptword("extern", 6)) {
            if (acceptword("char", 4)) globaldeclaration(Char, External);
            else {
                acceptword("int", 3);
                globaldeclaration(Int, External);
            }
            needsemicolon();
        } else if (acceptword("char", 4)) {
            globaldeclaration(Char, Defined);
            needsemicolon();
        } else if (acceptword("int", 3)) {
            globaldeclaration(Int, Defined);
            needsemicolon();
        } else if (acceptword("entry", 5)) {
            entrydeclaration();
            needsemicolon();
        } else if (skipblanks(), matchtext("#asm")) {
            srcpos += 4;
            copyasm();
        } else if (skipblanks(), matchtext("#includ")) {
            srcpos += 7;
            openinclude();
        } else if (skipblanks(), matchtext("#define")) {
            srcpos += 7;
            definemacro();
        } else {
            functiondefinition();
        }
        skipblanks();
    } while (!eofflag);
}

void outputsummary() {
    if (outunit == 0) return;
    starblank();
    statline(nlines, "source line(s) processed");
    starblank();
    statline(nglobals, "global symbol(s) used");
    statline(maxlocals, "(max) local symbols used");
    starblank();
    statline(nerrors, "error(s) found.");
    starblank();
    listglobals();
    listmacros();
}

// A failed close is a failed write: its report, like that of any failed write,
// finds no output to copy itself into and ends the run without asking for a reply.
// The standard output holds its last lines in its buffer until this flush.
void closeoutput() {
    if (outunit == 0) {
        handoveroutput();
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) writefailed();
        return;
    }
    if (closeunit(outunit) != 0) writefailed();
    outunit = 0;
}

void consolesummary() {
    console("\n");
    console("\n\n***** kestrel Compilation Complete *****\n\n");
    summaryline(nlines, "source line(s) processed\n");
    summaryline(nglobals, "global symbols used");
    summaryline(maxlocals, "(max) local symbols used\n");
    summaryline(nerrors, "error(s) found.\n");
}

int kestrelmain(int argc, char** argv) {
    startup();
    if (parseoptions(argc, argv)) endrun(0);
    openinput();
    openoutput();
    preamble();
    readsrcline();
    compiletoplevel();
    emitend();
    if (optctext) outputsummary();
    closeoutput();
    consolesummary();
    endrun(nerrors > 0 ? 1 : 0);   // a run with errors fails, for make and scripts
}
