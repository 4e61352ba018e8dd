// The whole run in this process: where the source comes from, and what the console
// says about it when that is a terminal.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "unit/inputtesting.h"

using namespace inputtesting;

namespace {

struct RunEnded {
    int status;
};

[[noreturn]] void throwrunend(int status) { throw RunEnded{status}; }

int terminal(int fd) { return fd == 0 ? 1 : 0; }
int noterminal(int) { return 0; }

// Runs kestrel with the arguments, the standard input given; returns the console text.
// The standard output (the summary's counts) is sent to a file of its own.
std::string runkestrel(std::vector<std::string> args, const std::string& input, TerminalCheck check) {
    freshinput();
    replies(input);
    std::vector<char*> argv;
    static char prog[] = "kestrel";
    argv.push_back(prog);
    for (std::string& a : args) argv.push_back(a.data());
    std::fflush(stdout);
    int savedout = dup(1);
    FILE* out = std::fopen((std::string(scratchdir()) + "/stdout.txt").c_str(), "w");
    dup2(fileno(out), 1);
    std::fclose(out);
    setrunender(throwrunend);
    setterminalcheck(check);
    Console console;
    int status = -1;
    try {
        kestrelmain(static_cast<int>(argv.size()), argv.data());
    } catch (const RunEnded& end) {
        status = end.status;
    }
    setterminalcheck(nullptr);
    setrunender(nullptr);
    std::fflush(stdout);
    dup2(savedout, 1);
    close(savedout);
    EXPECT_EQ(status, 0);
    return console.text();
}

const char terminalnote[] = "kestrel: reading the source from the terminal; end it with Ctrl-D\n";

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

}  // namespace

TEST(SourceFromTheTerminal, IsNamedOnceRightAfterTheComplaint) {
    writefile("prog.c", "int x;\n");
    struct Case { std::vector<std::string> args; TerminalCheck check; bool note; };
    const Case cases[] = {
        {{"-ogot.s"}, terminal, true},                  // no -i
        {{"-inosuch.c", "-ogot.s"}, terminal, true},    // an -i that cannot be opened
        {{"-iprog.c", "-ogot.s"}, terminal, false},     // the source is a file
        {{"-ogot.s"}, noterminal, false},               // a pipe or a file as standard input
    };
    for (const Case& c : cases) {
        std::string console = runkestrel(c.args, "int y;\n", c.check);
        EXPECT_EQ(count(console, terminalnote), c.note ? 1u : 0u) << c.args[0];
        if (c.note) {
            EXPECT_NE(console.find(std::string("Input filename is invalid.  Using stdin instead.\n") + terminalnote),
                      std::string::npos);
        }
    }
}
