// Error reports: the console text, the boxed copy in the output, the count,
// and the reply with which the user goes on or quits.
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
    outputpart(message);
    nerrors++;
    if (nerrors > MAXERRORS) {
        console("\n");
        console(">40 errors\n");
        endrun(1);
    }
    readreply();
    if ((reply[0] == 'q' || reply[0] == 'Q') && confirmquit()) abortrun();
}

int16 confirmquit() {
    console("Really quit? [n] ");
    readreply();
    return (reply[0] == 'y' || reply[0] == 'Y') ? 1 : 0;
}
