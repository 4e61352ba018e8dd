// The -f window, driven through the writers as the emitter drives it: each case gives
// the lines the emitter writes and the lines that must come out. Every expected text is
// worked out by hand from the rule it shows, and from the cases where a rule must not
// fire: a label or a jump target between, an #asm line, a register still read after,
// a jump out of reach, a window that fills up in the middle of a jump.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "codegen/codegen.h"
#include "common/state.h"
#include "input/input.h"
#include "support/harness.h"

namespace {

struct Options {
    bool r = true;   // -r
    bool a = false;  // -a
    bool p = false;  // -p
};

// A line in the emitter's layout. "MNEM OPERANDS | REMARK": the mnemonic at counter 8,
// the operands at 16, the remark at 40; "| REMARK" alone is a remark-only line; "" a
// blank line; a label ("C$3") stands in column 1.
std::string layout(const std::string& line) {
    std::string code = line;
    std::string remark;
    size_t bar = line.find(" | ");
    if (line.rfind("| ", 0) == 0) {
        code = "";
        remark = line.substr(2);
    } else if (bar != std::string::npos) {
        code = line.substr(0, bar);
        remark = line.substr(bar + 3);
    }
    std::string out;
    if (!code.empty() && code[0] == 'C' && code[1] == '$') {
        out = code;
    } else if (!code.empty()) {
        size_t space = code.find(' ');
        std::string mnemonic = code.substr(0, space);
        out = "       " + mnemonic;
        if (space != std::string::npos) {
            out.append(8 - mnemonic.size(), ' ');
            out += code.substr(space + 1);
        }
    }
    if (!remark.empty()) {
        if (out.size() < 39) out.append(39 - out.size(), ' ');
        else out.append(8 - (out.size() + 1) % 8 + 1, ' ');
        out += remark;
    }
    return out;
}

// The lines through the window under -f. A line that starts with "!" is not the
// emitter's (an #asm line, the -c text): it is written as it stands.
std::string window(const std::vector<std::string>& lines, Options o = {}) {
    freshstate();
    optregprefix = o.r;
    regprefix = o.r ? "R" : "";
    optcomments = o.a;
    optinlinepush = o.p;
    optfast = 1;
    captureoutput();
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '!') {
            writetext(line.substr(1).c_str());
        } else {
            windowbegin();
            writetext(layout(line).c_str());
        }
        endline();
    }
    windowflush();
    return capturedoutput();
}

std::string text(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (!line.empty() && line[0] == '!' ? line.substr(1) : layout(line)) + "\n";
    return out;
}

struct Case {
    const char* what;
    std::vector<std::string> in;
    std::vector<std::string> out;
    Options options;
    Case(const char* w, std::vector<std::string> i, std::vector<std::string> o, Options opt = {})
        : what(w), in(std::move(i)), out(std::move(o)), options(opt) {}
};

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(window(c.in, c.options), text(c.out)) << c.what;
}

Options plainregs() {
    Options o;
    o.r = false;
    return o;
}

Options remarks() {
    Options o;
    o.a = true;
    return o;
}

Options inlinepush() {
    Options o;
    o.p = true;
    return o;
}

std::vector<std::string> repeat(const std::string& line, int n) { return std::vector<std::string>(n, line); }

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

// MOV R14,R8 and its adjustment give a local's address; the instructions that use it
// through *R8 before R8 is written again take @d(R14) instead.
TEST(Window, LocalsAreReachedThroughTheFrame) {
    check({
        {"word, offset 2",
         {"MOV R14, R8", "", "INCT R8", "MOV *R8, R8", "B *R13"},
         {"MOV @2(R14), R8", "B *R13"}},
        {"word, offset 0: *R14",
         {"MOV R14, R8", "", "", "MOV *R8, R8", "B *R13"},
         {"MOV *R14, R8", "B *R13"}},
        {"byte, offset 6: SRL drops the low byte either way",
         {"MOV R14, R8", "", "AI R8, 6", "MOVB *R8, R8", "SRL R8, R8", "B *R13"},
         {"MOVB @6(R14), R8", "SRL R8, R8", "B *R13"}},
        {"registers without R",
         {"MOV 14, 8", "", "INCT 8", "MOV *8, 8", "B *13"},
         {"MOV @2(14), 8", "B *13"},
         plainregs()},
        {"not across a label",
         {"MOV R14, R8", "", "INCT R8", "C$4", "MOV *R8, R8", "B *R13"},
         {"MOV R14, R8", "", "INCT R8", "C$4", "MOV *R8, R8", "B *R13"}},
        {"not when the address itself is used",
         {"MOV R14, R8", "", "INCT R8", "MOV R8, @P", "B *R13"},
         {"MOV R14, R8", "", "INCT R8", "MOV R8, @P", "B *R13"}},
    });
}

// Under -a the remark-only line of the address goes with it; the code is the same as
// without -a, and the lines that stay keep their remarks.
TEST(Window, RemarksDoNotChangeTheCode) {
    std::vector<std::string> in = {
        "MOV R14, R8",
        "| *   Get Address of Symbol to (Step 1)",
        "INCT R8 | *   Get Address of Symbol (Step 2)",
        "MOV *R8, R8",
        "BL R15 | *   Stack Push",
        "LI R8, 1 | *   Immediate Value",
        "A *R14+, R8 | *   Add Top-of-Stack to Primary Register",
        "B *R13 | *   Return From Subroutine",
    };
    EXPECT_EQ(window(in, remarks()), text({"MOV @2(R14), R8", "AI R8, 1", "B *R13 | *   Return From Subroutine"}));
    std::vector<std::string> bare = {"MOV R14, R8", "", "INCT R8", "MOV *R8, R8", "BL R15",
                                     "LI R8, 1",    "A *R14+, R8", "B *R13"};
    EXPECT_EQ(window(bare), text({"MOV @2(R14), R8", "AI R8, 1", "B *R13"}));
}

// A push, a load and the operation that pops the pushed word: the operation takes the
// loaded operand where it was, now 2 bytes nearer R14.
TEST(Window, APushPoppedAtOnceGoes) {
    check({
        {"add a frame word",
         {"BL R15", "MOV @4(R14), R8", "A *R14+, R8", "B *R13"},
         {"A @2(R14), R8", "B *R13"}},
        {"add a constant, pushed in line",
         {"DECT R14", "MOV R8, *R14", "LI R8, 5", "A *R14+, R8", "B *R13"},
         {"AI R8, 5", "B *R13"},
         inlinepush()},
        {"subtract: S and NEG give left minus right",
         {"BL R15", "MOV @X, R8", "S *R14+, R8", "NEG R8", "B *R13"},
         {"S @X, R8", "B *R13"}},
        {"and with a constant",
         {"BL R15", "LI R8, 15", "INV *R14", "SZC *R14+, R8", "B *R13"},
         {"ANDI R8, 15", "B *R13"}},
        {"multiply by a constant: the low word in R9 as before",
         {"BL R15", "LI R8, 3", "MPY *R14+, R8", "MOV R9, R8", "B *R13"},
         {"LI R9, 3", "MPY R9, R8", "MOV R9, R8", "B *R13"}},
        {"not when the load reads the pushed word itself",
         {"BL R15", "MOV *R14, R8", "A *R14+, R8", "B *R13"},
         {"BL R15", "MOV *R14, R8", "A *R14+, R8", "B *R13"}},
        {"not across an #asm line: the window is written out before it",
         {"BL R15", "!       NOP", "LI R8, 5", "A *R14+, R8", "B *R13"},
         {"BL R15", "!       NOP", "LI R8, 5", "A *R14+, R8", "B *R13"}},
        {"not across a label",
         {"BL R15", "C$2", "LI R8, 5", "A *R14+, R8", "B *R13"},
         {"BL R15", "C$2", "LI R8, 5", "A *R14+, R8", "B *R13"}},
    });
}

// The address of a local pushed for a store: the store goes to the frame word, R9 is
// not loaded, and R9 must not be read afterwards.
TEST(Window, AStoreToALocalGoesToTheFrame) {
    check({
        {"a constant stored",
         {"MOV R14, R8", "", "INCT R8", "BL R15", "LI R8, 5", "MOV *R14+, R9", "MOV R8, *R9", "B *R13"},
         {"LI R8, 5", "MOV R8, @2(R14)", "B *R13"}},
        {"a byte stored: the frame word's offset 0 is *R14",
         {"MOV R14, R8", "", "", "BL R15", "MOV @X, R8", "MOV *R14+, R9", "MOVB *R10, *R9", "B *R13"},
         {"MOV @X, R8", "MOVB *R10, *R14", "B *R13"}},
        {"R9 read after the store: the address is copied into R9 instead of pushed",
         {"MOV R14, R8", "", "INCT R8", "BL R15", "LI R8, 5", "MOV *R14+, R9", "MOV R8, *R9", "MOV R9, @Q",
          "B *R13"},
         {"MOV R14, R8", "", "INCT R8", "MOV R8, R9", "LI R8, 5", "MOV R8, *R9", "MOV R9, @Q", "B *R13"}},
    });
}

// With a call between the push and its pop, the word's place stays reserved, so that
// the callee's frame lies where it lay; the pop still uses the known value.
TEST(Window, AReservedPlaceKeepsTheCalleesFrame) {
    check({
        {"1 + f(7)",
         {"LI R8, 1", "BL R15", "LI R8, 7", "BL R15", "BL *R12", "DATA F", "INCT R14", "A *R14+, R8", "B *R13"},
         {"DECT R14", "LI R8, 7", "BL R15", "BL *R12", "DATA F", "AI R14, 4", "AI R8, 1", "B *R13"}},
    });
}

// The library's 0 or 1 tested at once: the compare itself sets the bits the jumps read.
TEST(Window, CompareAndBranch) {
    check({
        {"x < 10, R8 written on both paths",
         {"BL R15", "LI R8, 10", "BL @C$LT", "JNE $ + 6", "B @C$3", "LI R8, 1", "B *R13", "C$3", "LI R8, 2",
          "B *R13"},
         {"CI R8, 10", "JLT $ + 4", "JMP C$3", "LI R8, 1", "B *R13", "C$3", "LI R8, 2", "B *R13"}},
        {"R8 returned at the label: the 0 is put back before the jump",
         {"BL R15", "LI R8, 10", "BL @C$LT", "JNE $ + 6", "B @C$3", "LI R8, 1", "B *R13", "C$3", "B *R13"},
         {"CI R8, 10", "JLT $ + 6", "CLR R8", "JMP C$3", "LI R8, 1", "B *R13", "C$3", "B *R13"}},
        {"!x: x itself is tested; MOV @X,R8 has set the bits already",
         {"MOV @X, R8", "BL @C$LNEG", "JNE $ + 6", "B @C$1", "LI R8, 1", "B *R13", "C$1", "LI R8, 2", "B *R13"},
         {"MOV @X, R8", "JNE C$1", "LI R8, 1", "B *R13", "C$1", "LI R8, 2", "B *R13"}},
        {"not when the status bits are read where the B is passed over",
         {"BL @C$EQ", "JNE $ + 6", "B @C$3", "JNE C$4", "B *R13", "C$3", "B *R13", "C$4", "B *R13"},
         {"BL @C$EQ", "JEQ C$3", "JNE C$4", "B *R13", "C$3", "B *R13", "C$4", "B *R13"}},
    });
}

// A jump is made short only where the distance to its label is known and in reach:
// 127 words on from the next instruction, 128 back.
TEST(Window, JumpsWithinReachBecomeShort) {
    std::vector<std::string> body = repeat("INC @X", 63);   // 252 bytes
    check({
        {"127 words on",
         join({{"B @C$9", "C$1"}, body, {"INC *R9", "C$9", "B *R13"}}),
         join({{"JMP C$9", "C$1"}, body, {"INC *R9", "C$9", "B *R13"}})},
        {"128 words on: out of reach",
         join({{"B @C$9", "C$1"}, body, {"INC *R9", "INC *R9", "C$9", "B *R13"}}),
         join({{"B @C$9", "C$1"}, body, {"INC *R9", "INC *R9", "C$9", "B *R13"}})},
        {"128 words back",
         join({{"C$9"}, body, {"INC *R9", "B @C$9"}}),
         join({{"C$9"}, body, {"INC *R9", "JMP C$9"}})},
        {"129 words back: out of reach",
         join({{"C$9"}, body, {"INC *R9", "INC *R9", "B @C$9"}}),
         join({{"C$9"}, body, {"INC *R9", "INC *R9", "B @C$9"}})},
        {"a label not in the window: the distance is not known",
         {"B @C$77", "C$1", "B *R13"},
         {"B @C$77", "C$1", "B *R13"}},
    });
}

TEST(Window, JumpsAndUnreachableCode) {
    check({
        {"a jump to a jump goes on to its label; a jump to the next line goes",
         {"B @C$1", "C$2", "B *R13", "C$1", "B @C$2"},
         {"C$2", "B *R13", "C$1", "JMP C$2"}},
        {"lines after a return, up to the next label, are never run",
         {"B *R13", "LI R8, 1", "B *R13", "C$2", "B *R13"},
         {"B *R13", "C$2", "B *R13"}},
        {"a conditional jump over a jump to the next label: the opposite jump",
         {"MOV @X, R8", "JNE $ + 6", "B @C$7", "B @C$8", "C$7", "B *R13", "C$8", "B *R13"},
         {"MOV @X, R8", "JNE C$8", "C$7", "B *R13", "C$8", "B *R13"}},
    });
}

// A local stepped as a statement: the old value kept in R9 and R8 is not read, so the
// step alone stays.
TEST(Window, DeadRegisterWritesGo) {
    check({
        {"i++ as a statement",
         {"MOV R14, R8", "", "INCT R8", "MOV *R8, R9", "INC *R8", "MOV R9, R8", "B @C$1", "C$1", "MOV @X, R8",
          "B *R13"},
         {"INC @2(R14)", "C$1", "MOV @X, R8", "B *R13"}},
        {"a load from a global is kept even when unread: it may be a device",
         {"MOV @X, R8", "MOV @Y, R8", "B *R13"},
         {"MOV @X, R8", "MOV @Y, R8", "B *R13"}},
    });
}

// Lines that do not come from the emitter stay where they were among the code.
TEST(Window, OtherLinesStayInPlace) {
    check({
        {"a comment line between",
         {"LI R8, 1", "!* a comment", "B *R13"},
         {"LI R8, 1", "!* a comment", "B *R13"}},
    });
}

// A function longer than the window is written out in parts. The part that ends just
// after JNE $ + 6 leaves the jump's B and its target to the next part untouched: the
// B is not made short and the line after it is not taken for unreachable.
TEST(Window, AFullWindowSplitsNoJump) {
    std::vector<std::string> first = repeat("INC @X", 2047);
    std::vector<std::string> in = join({first, {"JNE $ + 6", "B @C$1", "INC @Y", "C$1", "B *R13"}});
    EXPECT_EQ(window(in), text(in));
}

// A line too long to hold goes out as it is, after what the window held.
TEST(Window, ALongLineIsWrittenAsItIs) {
    std::string name(140, 'A');
    std::vector<std::string> in = {"BL R15", "LI R8, 5", "A *R14+, R8", "MOV R8, @" + name, "B *R13"};
    EXPECT_EQ(window(in), text({"AI R8, 5", "MOV R8, @" + name, "B *R13"}));
}

TEST(Window, MoreRulesAndWhereTheyStop) {
    check({
        {"a shift by a constant",
         {"BL R15", "LI R8, 3", "BL @C$ASR", "B *R13"},
         {"SRA R8, 3", "B *R13"}},
        {"not by 16: the library shifts every bit out, SRA would take the count 0",
         {"BL R15", "LI R8, 16", "BL @C$ASL", "B *R13"},
         {"BL R15", "LI R8, 16", "BL @C$ASL", "B *R13"}},
        {"a frame word changed in place",
         {"MOV @2(R14), R8", "A @X, R8", "MOV R8, @2(R14)", "LI R8, 1", "B *R13"},
         {"A @X, @2(R14)", "LI R8, 1", "B *R13"}},
        {"not when the sum in R8 is returned",
         {"MOV @2(R14), R8", "A @X, R8", "MOV R8, @2(R14)", "B *R13"},
         {"MOV @2(R14), R8", "A @X, R8", "MOV R8, @2(R14)", "B *R13"}},
        {"an element of a named array stored into",
         {"LI R8, ARR", "A @2(R14), R8", "MOV R8, R9", "LI R8, 1", "MOVB *R10, *R9", "B *R13"},
         {"MOV @2(R14), R9", "LI R8, 1", "MOVB *R10, @ARR(R9)", "B *R13"}},
        {"0 into a frame word",
         {"CLR R8", "MOV R8, *R14", "LI R8, 1", "B *R13"},
         {"CLR *R14", "LI R8, 1", "B *R13"}},
        {"!x where the jump is taken when it holds (an || chain)",
         {"MOV @X, R8", "BL @C$LNEG", "JEQ $ + 6", "B @C$1", "LI R8, 1", "B *R13", "C$1", "LI R8, 2", "B *R13"},
         {"MOV @X, R8", "JEQ C$1", "LI R8, 1", "B *R13", "C$1", "LI R8, 2", "B *R13"}},
        {"two stack steps in a row",
         {"INCT R14", "INCT R14", "B *R13"},
         {"AI R14, 4", "B *R13"}},
    });
}
