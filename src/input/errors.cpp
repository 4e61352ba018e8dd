// Error reports: the console text, the boxed copy in the output, the count,
// and the reply with which the user goes on or quits.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "codegen/codegen.h"
#include "common/state.h"
#include "input/input.h"
#include "input/inputlocal.h"

namespace {

constexpr int REPLYSIZE = 80;   // 79 characters of a reply and a zero byte
const char boxline[] = " ************************************ ";

char reply[REPLYSIZE];

void console(const char* text) {
    handoveroutput();
    std::fputs(text, stderr);
}

// The caret stands under the last character taken, or under the first when none was.
int caretblanks() { return srcpos >= 1 ? srcpos - 1 : 0; }

void consolepart(const char* message) {
    console("\n");
    console("!! Error : ");
    console(message);
    console("\n");
    console(srcline);
    console("\n");
    for (int i = caretblanks(); i > 0; i--) std::fputc(' ', stderr);
    console("^");
}

void outputpart(const char* message) {
    writetext(boxline);
    endline();
    writetext("!! Error : ");
    writetext(message);
    endline();
    writetext(srcline);
    endline();
    for (int i = caretblanks(); i > 0; i--) writechar(' ');
    writechar('^');
    endline();
    writetext(boxline);
    endline();
}

// For editors and build tools: FILE:LINE:COLUMN, the raw line and a caret under the
// column. The caret line repeats the line's tabs, so that it lines up wherever tabs stop.
void locatedpart(const char* message) {
    SourcePlace place = caretplace(static_cast<int16>(caretblanks()));
    handoveroutput();
    std::fprintf(stderr, "\n%s:%u:%d: error: %s\n", place.file, static_cast<unsigned>(static_cast<uint16_t>(place.line)),
                 place.column, message);
    console(place.text);
    console("\n");
    for (int i = 0; i < place.column - 1; i++) std::fputc(place.text[i] == '\t' ? '\t' : ' ', stderr);
    console("^");
}

// At the end of the standard input the reply is empty.
void readreply() {
    std::memset(reply, 0, sizeof reply);
    handoveroutput();
    if (std::fgets(reply, REPLYSIZE, stdin) == nullptr) reply[0] = 0;
    trimline(reply);
}

[[noreturn]] void abortrun() {
    padtab();
    writetext(" Compilation aborted by user. ");
    endline();
    closeunit(inunit);
    inunit = 0;
    int16 unit = outunit;
    outunit = 0;
    if (closeunit(unit) != 0) writefailed();
    endrun(1);
}

}  // namespace

void reseterrors() { std::memset(reply, 0, sizeof reply); }

void reporterror(const char* message) {
    if (errlatch) return;
    errlatch = 1;
    consolepart(message);
    if (optlocated) locatedpart(message);
    outputpart(message);
    nerrors++;
    if (nerrors > MAXERRORS) {
        console("\n");
        console(">40 errors\n");
        endrun(1);
    }
    if (optlocated) return;   // a build must never wait for a reply
    if (inputisterminal()) console("\nEnter goes on, q quits: ");
    readreply();
    if ((reply[0] == 'q' || reply[0] == 'Q') && confirmquit()) abortrun();
}

int16 confirmquit() {
    console("Really quit? [n] ");
    readreply();
    return (reply[0] == 'y' || reply[0] == 'Y') ? 1 : 0;
}
