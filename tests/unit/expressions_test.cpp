// The expression parser driven directly on prepared lines: the code of every
// operator level, operand form and literal, with and without the register prefix,
// the reports, and the nesting limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "common/state.h"
#include "declarations/declarations.h"
#include "expressions/expressions.h"
#include "input/input.h"
#include "statements/statements.h"
#include "support/harness.h"
#include "symbols/symbols.h"

namespace {

// Expected text, one entry per output line:
//   "MNEM operands"  an instruction line as padtab places its fields
//   "C$5:"           a label line
//   "|text"          a line of one text after the first tab stop
//   ""               an empty line
std::string lines(const std::vector<std::string>& shorthand) {
    // An empty entry is tested first because back() and l[0] need at least one character. The
    // mnemonic starts after seven blanks and is padded to eight columns, so "MOV @A, R8" becomes
    // seven blanks, "MOV", five blanks, "@A, R8". A mnemonic longer than eight characters would
    // make the padding count wrap around.
    std::string out;
    for (const std::string& l : shorthand) {
        if (l.empty()) {
            out += "\n";
        } else if (l.back() == ':') {
            // The colon only marks the entry as a label; "C$1:" is written as "C$1" at the start
            // of the line.
            out += l.substr(0, l.size() - 1) + "\n";
        } else if (l[0] == '|') {
            out += "       " + l.substr(1) + "\n";
        } else {
            // With no blank in the entry, gap is npos: substr then takes the whole entry as the
            // mnemonic, the padding is still written, and no operands follow.
            size_t gap = l.find(' ');
            std::string mnemonic = l.substr(0, gap);
            out += "       " + mnemonic + std::string(8 - mnemonic.size(), ' ');
            if (gap != std::string::npos) out += l.substr(gap + 1);
            out += "\n";
        }
    }
    return out;
}

// The form without -r: the "R" in front of every register number removed.
std::string withoutprefix(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        // An "R" goes only between one of four delimiters and a digit, so "@2(R14), R8" becomes
        // "@2(14), 8", while the letters of ARR, XOR or SRL stay. The tests of i come first
        // because text[i - 1] and text[i + 1] are read after them.
        bool registername = text[i] == 'R' && i > 0 && i + 1 < text.size() &&
                            (text[i - 1] == ' ' || text[i - 1] == ',' || text[i - 1] == '*' || text[i - 1] == '(') &&
                            text[i + 1] >= '0' && text[i + 1] <= '9';
        if (!registername) out += text[i];
    }
    return out;
}

// The boxed copy of a report as the output receives it.
std::string report(const char* message, const char* line, int pos) {
    // pos counts columns from 1: for "1 = x;" with pos 3, two blanks put the caret under the "=".
    // A pos of 0 also gives no blanks rather than a negative count.
    std::string stars = " " + std::string(36, '*') + " \n";
    return stars + "!! Error : " + message + "\n" + line + "\n" +
           std::string(pos >= 1 ? pos - 1 : 0, ' ') + "^\n" + stars;
}

// ASSERT_NE needs a function returning void, and on failure it leaves this helper alone; the test
// that called it carries on.
void global(const char* name, int16 identity, int16 type, int16 offset = 1, int16 size = 0) {
    ASSERT_NE(declareglobal(name, identity, type, offset, size), 0);
}

void local(const char* name, int16 identity, int16 type, int16 offset, int16 size = 0) {
    ASSERT_NE(storelocal(name, identity, type, offset, size), 0);
}

// The symbols every case may use; the locals belong to a function whose
// block has allocated 8 bytes.
void declaresymbols() {
    // These names and kinds decide the expected code throughout: Int variables load with MOV, Char
    // variables through a byte move, and pointer kinds add scaling. The expected text spells the
    // names in upper case, so "a" appears as @A.
    for (const char* n : {"a", "b", "c", "i", "j", "x", "y", "z", "fp", "gp"}) global(n, Variable, Int);
    global("ch", Variable, Char);
    global("ip", Pointer, Int, 0);
    global("p", Pointer, Int, 0);
    global("q", Pointer, Int, 0);
    global("s", Pointer, Char, 0);
    global("t", Pointer, Char, 0);
    global("arr", Array, Int, 10, 1);
    global("buf", Array, Char, 10, 1);
    // The size of 4 is the row length: the first subscript of m[i][j] is multiplied by it, which
    // is the "LI R7,4" in the expected code.
    global("m", Array, Int, 12, 4);
    global("ap", Ptrar1, Int, 4, 1);
    global("cp", Ptrar1, Char, 4, 1);
    global("sp", Ptrar2, Char, 0, 0);
    global("f", Function, Int, 3, 1);
    // A local's address is its offset minus stackoff, added to R14. With stackoff at -8, l at -2
    // lies 6 bytes up, lc at -6 lies 2, la at -8 lies 0 and lp at 4 lies 12; changing an offset
    // here changes the AI operands in the expected code.
    local("l", Variable, Int, -2);
    local("lc", Variable, Char, -6);
    local("la", Array, Int, -8, 1);
    local("lp", Pointer, Char, 4);
    local("lfp", Pointer, Int, -4);
    local("lab", Label, Unk, 9);
    // This must come after freshstate() and before parsing, since the distances of the locals are
    // worked out from it. Each pushed word lowers it by two until the word is popped.
    stackoff = -8;
}

// The flag and the text are set together so that code testing one and code printing the other
// agree on the register form.
void useprefix(bool prefix) {
    optregprefix = prefix ? 1 : 0;
    regprefix = prefix ? "R" : "";
}

// flag is what parseassign returned: nonzero for an lvalue whose value has not been fetched yet, 0
// when the value is already in R8.
struct Result {
    std::string text;
    int16 flag;
    std::string rest;   // the line from the scan position on
};

// One expression parsed at the assignment level from a fresh state; an
// lvalue left unloaded is fetched as every caller does.
Result compile(const char* line, bool prefix = true) {
    // The reset comes first because it would wipe the declarations, the line and the error count
    // set up after it. Starting fresh also makes label numbers begin again, so each case can
    // expect C$1 as its first label.
    freshstate();
    declaresymbols();
    useprefix(prefix);
    setline(line);
    captureoutput();
    LvalueInfo desc = {};
    Result r;
    r.flag = parseassign(desc);
    // The descriptor is meaningful for loading only while the flag is set. Fetching after a zero
    // flag would treat a finished value in R8 as something still to be loaded.
    if (r.flag) loadvalue(desc);
    // The unread text is copied into a string here, so it stays valid when a later call puts
    // another line in place.
    r.rest = srcline + srcpos;
    r.text = capturedoutput();
    return r;
}

// Only the form with the prefix is written out; checkcases derives the other one, so a case cannot
// state the two inconsistently.
struct Case {
    const char* source;
    std::vector<std::string> code;   // with -r
};

// Each source is compiled twice. The checks of the scan position, the stack offset and the error
// count must stand between the two runs, because the second one resets that state. A rest of ";"
// means the parser stops on the semicolon without taking it.
void checkcases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::string expected = lines(c.code);
        Result r = compile(c.source, true);
        EXPECT_EQ(r.text, expected);
        EXPECT_EQ(r.rest, ";");
        EXPECT_EQ(stackoff, -8) << "the stack bookkeeping is balanced";
        EXPECT_EQ(nerrors, 0);
        EXPECT_EQ(compile(c.source, false).text, withoutprefix(expected));
    }
}

}  // namespace

TEST(BinaryLevels, BitwiseOperatorsGroupBeforeShortCircuitChains) {
    // "JEQ $ + 6" steps over itself and the four-byte "B @C$1", so the long branch is taken only
    // when the operand decides the chain. In an || chain, falling through clears R8 and "JMP $ +
    // 4" skips the one-word "MOV R15, R8" behind the label; an && chain has the two results
    // swapped. The true value is whatever R15 holds.
    checkcases({
        {"a | b || c;",
         {"MOV @A, R8", "BL R15", "MOV @B, R8", "SOC *R14+, R8", "JEQ $ + 6", "B @C$1", "MOV @C, R8",
          "JEQ $ + 6", "B @C$1", "S R8, R8", "JMP $ + 4", "C$1:", "MOV R15, R8"}},
        {"a & b && c;",
         {"MOV @A, R8", "BL R15", "MOV @B, R8", "INV *R14", "SZC *R14+, R8", "JNE $ + 6", "B @C$1",
          "MOV @C, R8", "JNE $ + 6", "B @C$1", "MOV R15, R8", "JMP $ + 4", "C$1:", "S R8, R8"}},
        {"a || b || c;",
         {"MOV @A, R8", "JEQ $ + 6", "B @C$1", "MOV @B, R8", "JEQ $ + 6", "B @C$1", "MOV @C, R8",
          "JEQ $ + 6", "B @C$1", "S R8, R8", "JMP $ + 4", "C$1:", "MOV R15, R8"}},
        // After a call the status bits do not reflect R8.
        {"f() || a;",
         {"BL *R12", "DATA F", "ABS R8", "JEQ $ + 6", "B @C$1", "MOV @A, R8", "JEQ $ + 6", "B @C$1",
          "S R8, R8", "JMP $ + 4", "C$1:", "MOV R15, R8"}},
    });
}

TEST(BinaryLevels, MultiplicativeOperatorsGroupLeftToRight) {
    // Grouping shows in where the pushes stand: the result of the first operator is pushed before
    // the third operand is loaded. For 9 - 4 - 3 that gives 2, where the other grouping would give
    // 8. S subtracts the stacked left operand from the right one, so 9 - 4 leaves -5 in R8 and NEG
    // turns it into 5. MPY leaves the low word of the product in R9, hence the move.
    checkcases({
        {"a * b / c;",
         {"MOV @A, R8", "BL R15", "MOV @B, R8", "MPY *R14+, R8", "MOV R9, R8", "BL R15", "MOV @C, R8",
          "BL @C$DIV"}},
        {"a / b * c;",
         {"MOV @A, R8", "BL R15", "MOV @B, R8", "BL @C$DIV", "BL R15", "MOV @C, R8", "MPY *R14+, R8",
          "MOV R9, R8"}},
        {"a + b + c;",
         {"MOV @A, R8", "BL R15", "MOV @B, R8", "A *R14+, R8", "BL R15", "MOV @C, R8", "A *R14+, R8"}},
        {"a - b - c;",
         {"MOV @A, R8", "BL R15", "MOV @B, R8", "S *R14+, R8", "NEG R8", "BL R15", "MOV @C, R8",
          "S *R14+, R8", "NEG R8"}},
    });
}

TEST(BinaryLevels, EveryOperatorWritesItsCode) {
    struct Op {
        const char* source;
        std::vector<std::string> code;
    };
    // The entries hold only what follows the two loads. For &, the stacked operand is inverted and
    // SZC clears in R8 the bits set there: with a = 6 and b = 3, the inverted 6 clears bit 0 of 3
    // and leaves 2. The entries without blanks check that "<" and ">>" are split off without help
    // from spaces.
    const std::vector<Op> ops = {
        {"a | b;", {"SOC *R14+, R8"}},        {"a ^ b;", {"XOR *R14+, R8"}},
        {"a & b;", {"INV *R14", "SZC *R14+, R8"}},
        {"a == b;", {"BL @C$EQ"}},            {"a != b;", {"BL @C$NE"}},
        {"a <= b;", {"BL @C$LE"}},            {"a >= b;", {"BL @C$GE"}},
        {"a < b;", {"BL @C$LT"}},             {"a > b;", {"BL @C$GT"}},
        {"a >> b;", {"BL @C$ASR"}},           {"a << b;", {"BL @C$ASL"}},
        {"a + b;", {"A *R14+, R8"}},          {"a - b;", {"S *R14+, R8", "NEG R8"}},
        {"a * b;", {"MPY *R14+, R8", "MOV R9, R8"}},
        {"a / b;", {"BL @C$DIV"}},            {"a % b;", {"BL @C$REM"}},
        {"a<b;", {"BL @C$LT"}},               {"a>>b;", {"BL @C$ASR"}},
    };
    std::vector<Case> cases;
    for (const Op& op : ops) {
        // The left operand is loaded and pushed, then the right one is loaded into R8. A fresh
        // vector is built for each operator, so the code of one does not run into the next.
        std::vector<std::string> code = {"MOV @A, R8", "BL R15", "MOV @B, R8"};
        code.insert(code.end(), op.code.begin(), op.code.end());
        cases.push_back({op.source, code});
    }
    checkcases(cases);
}

TEST(BinaryLevels, IntPointersAreScaledCharPointersNever) {
    // "A R8, R8" doubles the index, so i = 3 moves an int pointer by 6 bytes. It stands before the
    // pop because R8 then still holds the index alone. The difference of two int pointers is a
    // byte count and is halved afterwards: 10 bytes become 5 elements. With the int on the left,
    // as in i + p, nothing is scaled.
    checkcases({
        {"p + i;", {"MOV @P, R8", "BL R15", "MOV @I, R8", "A R8, R8", "A *R14+, R8"}},
        {"i + p;", {"MOV @I, R8", "BL R15", "MOV @P, R8", "A *R14+, R8"}},
        {"p - i;", {"MOV @P, R8", "BL R15", "MOV @I, R8", "A R8, R8", "S *R14+, R8", "NEG R8"}},
        {"p - q;", {"MOV @P, R8", "BL R15", "MOV @Q, R8", "S *R14+, R8", "NEG R8", "SRA R8, 1"}},
        {"i - p;", {"MOV @I, R8", "BL R15", "MOV @P, R8", "S *R14+, R8", "NEG R8"}},
        {"s + i;", {"MOV @S, R8", "BL R15", "MOV @I, R8", "A *R14+, R8"}},
        {"s - t;", {"MOV @S, R8", "BL R15", "MOV @T, R8", "S *R14+, R8", "NEG R8"}},
        // The descriptor keeps describing the first operand: both steps are scaled.
        {"p + i + j;",
         {"MOV @P, R8", "BL R15", "MOV @I, R8", "A R8, R8", "A *R14+, R8", "BL R15", "MOV @J, R8",
          "A R8, R8", "A *R14+, R8"}},
        {"arr + 1;", {"LI R8, ARR", "BL R15", "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
        {"&x + 1;", {"LI R8, X", "BL R15", "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
        {"&ch + 1;", {"LI R8, CH", "BL R15", "LI R8, 1", "A *R14+, R8"}},
    });
}

TEST(BinaryLevels, ComparisonsOfAddressesAreUnsigned) {
    // Addresses from 32768 up are negative as signed words, so a signed test would place 32768
    // below 1. One pointer on either side is enough to choose the unsigned routine. Equality needs
    // no second routine, because equal words are equal under both readings. In i < j < p the first
    // test is still signed, as neither of its operands is a pointer.
    checkcases({
        {"p < q;", {"MOV @P, R8", "BL R15", "MOV @Q, R8", "BL @C$ULT"}},
        {"i < j;", {"MOV @I, R8", "BL R15", "MOV @J, R8", "BL @C$LT"}},
        {"p == q;", {"MOV @P, R8", "BL R15", "MOV @Q, R8", "BL @C$EQ"}},
        {"p > i;", {"MOV @P, R8", "BL R15", "MOV @I, R8", "BL @C$UGT"}},
        {"i <= p;", {"MOV @I, R8", "BL R15", "MOV @P, R8", "BL @C$ULE"}},
        {"s >= i;", {"MOV @S, R8", "BL R15", "MOV @I, R8", "BL @C$UGE"}},
        // The second comparison looks at the first and the third operand.
        {"p < i < j;",
         {"MOV @P, R8", "BL R15", "MOV @I, R8", "BL @C$ULT", "BL R15", "MOV @J, R8", "BL @C$ULT"}},
        {"i < j < p;",
         {"MOV @I, R8", "BL R15", "MOV @J, R8", "BL @C$LT", "BL R15", "MOV @P, R8", "BL @C$ULT"}},
    });
}

TEST(AssignmentLevel, AssignmentsAndConditionals) {
    // A store leaves the value in R8, so x = y = 0 stores twice without loading again. A store
    // through a computed address pushes the address first, since the right side needs R8, and pops
    // it into R9. A char goes through *R10, the low byte of R8, which is why R8 is cleared before
    // a char is loaded that way. The condition a && b needs no extra test: both of its endings set
    // the status bits, and JMP leaves them alone.
    checkcases({
        {"x = y = 0;", {"S R8, R8", "MOV R8, @Y", "MOV R8, @X"}},
        {"ch = x;", {"MOV @X, R8", "MOVB *R10, @CH"}},
        {"x = *p;", {"MOV @P, R8", "MOV *R8, R8", "MOV R8, @X"}},
        {"*s = ch;",
         {"MOV @S, R8", "BL R15", "CLR R8", "MOVB @CH, *R10", "MOV *R14+, R9", "MOVB *R10, *R9"}},
        {"x ? y : z;",
         {"MOV @X, R8", "JNE $ + 6", "B @C$1", "MOV @Y, R8", "B @C$2", "C$1:", "MOV @Z, R8", "C$2:"}},
        // Both branches are comma expressions: the false branch holds the assignment.
        {"c ? x : y = 1;",
         {"MOV @C, R8", "JNE $ + 6", "B @C$1", "MOV @X, R8", "B @C$2", "C$1:", "LI R8, 1", "MOV R8, @Y",
          "C$2:"}},
        {"x = a && b ? 1 : 2;",
         {"MOV @A, R8", "JNE $ + 6", "B @C$1", "MOV @B, R8", "JNE $ + 6", "B @C$1", "MOV R15, R8",
          "JMP $ + 4", "C$1:", "S R8, R8", "JNE $ + 6", "B @C$2", "LI R8, 1", "B @C$3", "C$2:", "LI R8, 2",
          "C$3:", "MOV R8, @X"}},
        // Only the last value of a parenthesised list is fetched.
        {"(a = 1, b);", {"LI R8, 1", "MOV R8, @A", "MOV @B, R8"}},
        {"(a, b);", {"MOV @B, R8"}},
    });
}

TEST(AssignmentLevel, AnOperandAloneIsLeftToTheCaller) {
    // The flag of 1 tells the caller that the operand is still an lvalue; without this an
    // assignment could not use it as a target.
    Result r = compile("a;");
    EXPECT_EQ(r.flag, 1);
    EXPECT_EQ(r.text, lines({"MOV @A, R8"}));   // the fetch made by compile() alone
    r = compile("x = 1;");
    // After the assignment the value is in R8 and no lvalue remains, so compile() adds no load.
    EXPECT_EQ(r.flag, 0);
}

TEST(AssignmentLevel, AConditionalNeedsATestWhenEitherBranchLeavesTheStatusBitsStale) {
    // The false branch clears R8 and sets the status bits correctly, yet needtest stays 1: the
    // code after the conditional can be reached from either branch, so one stale branch is enough.
    compile("x ? f() : 0;");
    EXPECT_EQ(needtest, 1) << "the call in the true branch leaves the status bits stale";
    compile("x ? i++ : y;");
    EXPECT_EQ(needtest, 1) << "the step in memory in the true branch leaves them stale";
    // The stale branch is now the last one. Together with the first case this shows that needtest
    // combines both branches and does not follow just one of them.
    compile("x ? 0 : f();");
    EXPECT_EQ(needtest, 1);
    compile("x ? y : z;");
    EXPECT_EQ(needtest, 0) << "both loads set the status bits from R8";
}

TEST(AssignmentLevel, LabelsOfChainsAndConditionalsAreCounted) {
    // && binds tighter than ||, so b && c is a chain inside the || chain. Two chains take two
    // labels and the conditional two more, which makes 4 when counting from zero.
    compile("a || b && c ? x : y;");
    EXPECT_EQ(labelno, 4);   // one per chain, two for the conditional
}

TEST(UnaryLevel, PrefixOperators) {
    // A step is made in memory first and the value loaded afterwards, so the result is the new
    // value. Byte steps add the high byte of R7, hence >0100 for one. In ++*s the address stays in
    // R8 until the final load replaces it. "SRL R8, R8" is a shift by eight, "SRL 8, 8" without
    // the prefix: it moves the loaded byte down and clears the upper half. The blank in "- -x"
    // keeps the two signs from being read as a decrement.
    checkcases({
        {"-5;", {"LI R8, 5", "NEG R8"}},
        {"~x;", {"MOV @X, R8", "INV R8"}},
        {"!x;", {"MOV @X, R8", "BL @C$LNEG"}},
        {"- -x;", {"MOV @X, R8", "NEG R8", "NEG R8"}},
        {"++i;", {"INC @I", "MOV @I, R8"}},
        {"--p;", {"DECT @P", "MOV @P, R8"}},
        {"++ch;", {"LI R7, >0100", "AB R7, @CH", "CLR R8", "MOVB @CH, *R10"}},
        {"++*s;", {"MOV @S, R8", "LI R7, >0100", "AB R7, *R8", "MOVB *R8, R8", "SRL R8, R8"}},
        {"&x;", {"LI R8, X"}},
        {"&arr[2];", {"LI R8, ARR", "BL R15", "LI R8, 2", "A R8, R8", "A *R14+, R8"}},
        {"*p;", {"MOV @P, R8", "MOV *R8, R8"}},
        {"*s;", {"MOV @S, R8", "MOVB *R8, R8", "SRL R8, R8"}},
        {"*arr;", {"LI R8, ARR", "MOV *R8, R8"}},
        {"*buf;", {"LI R8, BUF", "MOVB *R8, R8", "SRL R8, R8"}},
    });
}

TEST(UnaryLevel, PostfixStepsKeepTheOldValue) {
    // A named object is loaded before it is stepped. Through an address, R8 must keep the address
    // until the step is done, so the old value waits in R9. For s[1]++ the byte lies in the upper
    // half of R9 and is shifted down only after the move to R8. The >FF00 of ch-- adds -1 as a
    // byte.
    checkcases({
        {"i++;", {"MOV @I, R8", "INC @I"}},
        {"p--;", {"MOV @P, R8", "DECT @P"}},
        {"ch--;", {"CLR R8", "MOVB @CH, *R10", "LI R7, >FF00", "AB R7, @CH"}},
        {"(*p)++;", {"MOV @P, R8", "MOV *R8, R9", "INC *R8", "MOV R9, R8"}},
        {"s[1]++;",
         {"MOV @S, R8", "BL R15", "LI R8, 1", "A *R14+, R8", "MOVB *R8, R9", "LI R7, >0100", "AB R7, *R8",
          "MOV R9, R8", "SRL R8, R8"}},
    });
    // With i at -1, R8 receives -1 but INC leaves 0 in memory, so the status bits would report
    // zero for a nonzero value.
    compile("i++;");
    EXPECT_EQ(needtest, 1) << "the status bits follow the object in memory";
}

TEST(PostfixLevel, Calls) {
    // Arguments are pushed from left to right, two bytes each, and the caller removes them:
    // nothing for none, INCT for one, "AI R14, 4" for two. An indirect call has the callee's
    // address as one more word below them, found at 2(R14) with one argument. C$CALL is filled
    // just before the branch, so in fp(gp(1)) the inner call cannot spoil the address of the outer
    // one.
    checkcases({
        {"f();", {"BL *R12", "DATA F"}},
        {"f(a, 1);", {"MOV @A, R8", "BL R15", "LI R8, 1", "BL R15", "BL *R12", "DATA F", "AI R14, 4"}},
        {"f(f(a));", {"MOV @A, R8", "BL R15", "BL *R12", "DATA F", "INCT R14", "BL R15", "BL *R12", "DATA F",
                      "INCT R14"}},
        // The callee's address stays on the stack, under the arguments, until the call.
        {"fp(x);",
         {"MOV @FP, R8", "BL R15", "MOV @X, R8", "BL R15", "MOV @2(R14), @C$CALL", "BL @C$CIND", "AI R14, 4"}},
        {"fp();", {"MOV @FP, R8", "BL R15", "MOV *R14, @C$CALL", "BL @C$CIND", "INCT R14"}},
        {"fp(gp(1));",
         {"MOV @FP, R8", "BL R15", "MOV @GP, R8", "BL R15", "LI R8, 1", "BL R15", "MOV @2(R14), @C$CALL",
          "BL @C$CIND", "AI R14, 4", "BL R15", "MOV @2(R14), @C$CALL", "BL @C$CIND", "AI R14, 4"}},
        // A call's value is no address, whatever the callee was: nothing is scaled.
        {"ip() + 1;",
         {"MOV @IP, R8", "BL R15", "MOV *R14, @C$CALL", "BL @C$CIND", "INCT R14", "BL R15", "LI R8, 1",
          "A *R14+, R8"}},
        {"f;", {"LI R8, F"}},
    });
    // Removing the argument with INCT sets the status bits from R14, not from the value returned
    // in R8.
    compile("f(a);");
    EXPECT_EQ(needtest, 1);
}

TEST(PostfixLevel, UndeclaredNamesBecomeFunctions) {
    // A name followed by "(" gives a direct call with its name in the DATA word. Without "(" it
    // loads an address, as a declared function does, so x = g stores the address and fetches
    // nothing.
    checkcases({
        {"g(1);", {"LI R8, 1", "BL R15", "BL *R12", "DATA G", "INCT R14"}},
        {"h;", {"LI R8, H"}},
        {"x = g;", {"LI R8, G", "MOV R8, @X"}},
    });
    // The symbols are left in place after compile() returns, so the entry made for the unknown
    // name can be looked up here.
    compile("gee(1);");
    const SymbolEntry& e = symbolentry(GlobalTable, lookupglobal("gee"));
    EXPECT_EQ(e.identity, Function);
    EXPECT_EQ(e.type, Int);
    EXPECT_EQ(e.offset, 0);
    EXPECT_EQ(e.size, 1);
}

TEST(PostfixLevel, Subscripts) {
    // For m[i][j] with i = 2 and j = 3, the row gives 2 * 4 = 8, adding j gives 11, and doubling
    // gives 22 bytes from M. "MPY R8, R7" leaves the low word of its product in R8, so no move
    // follows. That line has only one blank after its mnemonic, which is why it uses the "|" form.
    // Element addresses of char arrays are not doubled, and a store pushes the address while the
    // right side is computed.
    checkcases({
        {"arr[i];", {"LI R8, ARR", "BL R15", "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
        {"m[i][j];",
         {"LI R8, M", "BL R15", "MOV @I, R8", "|LI R7,4", "MPY R8, R7", "BL R15", "MOV @J, R8", "A *R14+, R8",
          "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
        {"buf[i] = ch;",
         {"LI R8, BUF", "BL R15", "MOV @I, R8", "A *R14+, R8", "BL R15", "CLR R8", "MOVB @CH, *R10",
          "MOV *R14+, R9", "MOVB *R10, *R9"}},
        {"p[i] = x;",
         {"MOV @P, R8", "BL R15", "MOV @I, R8", "A R8, R8", "A *R14+, R8", "BL R15", "MOV @X, R8",
          "MOV *R14+, R9", "MOV R8, *R9"}},
        {"s[1];", {"MOV @S, R8", "BL R15", "LI R8, 1", "A *R14+, R8", "MOVB *R8, R8", "SRL R8, R8"}},
        // Arrays of pointers hold words whatever they point to.
        {"ap[i];", {"LI R8, AP", "BL R15", "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
        {"*cp[i];",
         {"LI R8, CP", "BL R15", "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8", "MOVB *R8, R8",
          "SRL R8, R8"}},
        {"sp[i];", {"MOV @SP, R8", "BL R15", "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
    });
}

TEST(PostfixLevel, LocalsAreAddressedFromTheStackOffset) {
    // The distance for l is -2 - (-8) = 6, for lp 4 - (-8) = 12. A distance of 2 becomes INCT and
    // a distance of 0 leaves an empty line in place of the addition, as for la. In f(x, l) the
    // push has lowered the stack by two, so l is 8 bytes away instead of 6. The step of lp++ is
    // one byte and that of lfp++ two, chosen by the type pointed to.
    checkcases({
        {"l = 1;", {"MOV R14, R8", "", "AI R8, 6", "BL R15", "LI R8, 1", "MOV *R14+, R9", "MOV R8, *R9"}},
        {"x = l;", {"MOV R14, R8", "", "AI R8, 6", "MOV *R8, R8", "MOV R8, @X"}},
        {"lc = 1;", {"MOV R14, R8", "", "INCT R8", "BL R15", "LI R8, 1", "MOV *R14+, R9", "MOVB *R10, *R9"}},
        {"la[1];", {"MOV R14, R8", "", "", "BL R15", "LI R8, 1", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
        {"*lp;", {"MOV R14, R8", "", "AI R8, 12", "MOV *R8, R8", "MOVB *R8, R8", "SRL R8, R8"}},
        {"l++;", {"MOV R14, R8", "", "AI R8, 6", "MOV *R8, R9", "INC *R8", "MOV R9, R8"}},
        {"lp++;", {"MOV R14, R8", "", "AI R8, 12", "MOV *R8, R9", "INC *R8", "MOV R9, R8"}},
        {"lfp++;", {"MOV R14, R8", "", "AI R8, 4", "MOV *R8, R9", "INCT *R8", "MOV R9, R8"}},
        {"&l;", {"MOV R14, R8", "", "AI R8, 6"}},
        // The second argument is addressed after the first was pushed.
        {"f(x, l);",
         {"MOV @X, R8", "BL R15", "MOV R14, R8", "", "AI R8, 8", "MOV *R8, R8", "BL R15", "BL *R12", "DATA F",
          "AI R14, 4"}},
    });
}

// A dereference that names no symbol reads and writes through the address in R8.
TEST(DereferenceWithoutSymbol, ReadsAndStoresThroughTheAddress) {
    // Without a symbol the access is a whole word: "MOV *R8, R8" with no byte move or shift. Each
    // further "*" adds one such load, and "&" takes away the one it stands before, so &*f() writes
    // only the call. For a store, the address is pushed because the right side overwrites R8.
    checkcases({
        {"x = *f();", {"BL *R12", "DATA F", "MOV *R8, R8", "MOV R8, @X"}},
        {"*f() = 1;", {"BL *R12", "DATA F", "BL R15", "LI R8, 1", "MOV *R14+, R9", "MOV R8, *R9"}},
        {"x = *0x8000;", {"LI R8, 32768", "MOV *R8, R8", "MOV R8, @X"}},
        {"x = **f();", {"BL *R12", "DATA F", "MOV *R8, R8", "MOV *R8, R8", "MOV R8, @X"}},
        {"x = *(a || b);",
         {"MOV @A, R8", "JEQ $ + 6", "B @C$1", "MOV @B, R8", "JEQ $ + 6", "B @C$1", "S R8, R8", "JMP $ + 4",
          "C$1:", "MOV R15, R8", "MOV *R8, R8", "MOV R8, @X"}},
        {"++*f();", {"BL *R12", "DATA F", "INC *R8", "MOV *R8, R8"}},
        // The address of such a dereference is an int address: the offset is scaled.
        {"q = &*f() + 1;",
         {"BL *R12", "DATA F", "BL R15", "LI R8, 1", "A R8, R8", "A *R14+, R8", "MOV R8, @Q"}},
        {"&*f();", {"BL *R12", "DATA F"}},
        // A subscript of a call's result through a pointer still loads nothing more.
        {"lfp()[i];",
         {"MOV R14, R8", "", "AI R8, 4", "MOV *R8, R8", "BL R15", "MOV *R14, @C$CALL", "BL @C$CIND", "INCT R14",
          "BL R15", "MOV @I, R8", "A R8, R8", "A *R14+, R8"}},
    });
}

TEST(Literals, NumbersWrapToSixteenBits) {
    // 0x12345 is 74565, and 74565 - 65536 = 9029. 65535 is printed as -1 but 32768 keeps its
    // unsigned form. 65536 wraps to 0, and a zero is made by subtracting R8 from itself. A leading
    // zero does not mean octal, so 010 is ten, and 0x without digits counts as 0.
    checkcases({
        {"0x1F;", {"LI R8, 31"}},
        {"0X1f;", {"LI R8, 31"}},
        {"31;", {"LI R8, 31"}},
        {"0x;", {"S R8, R8"}},
        {"0x12345;", {"LI R8, 9029"}},
        {"0xFFFF;", {"LI R8, -1"}},
        {"65535;", {"LI R8, -1"}},
        {"32768;", {"LI R8, 32768"}},
        {"65536;", {"S R8, R8"}},
        {"010;", {"LI R8, 10"}},
        {"0;", {"S R8, R8"}},
    });
}

TEST(Literals, CharacterConstants) {
    // Each character shifts the value up by eight bits: 'ab' is 97 * 256 + 98 = 24930. A third
    // character pushes the first one out of the word, so 'abc' is 98 * 256 + 99 = 25187. An empty
    // constant is 0, and an octal escape counts as a single character.
    checkcases({
        {"'A';", {"LI R8, 65"}},
        {"'ab';", {"LI R8, 24930"}},
        {"'abc';", {"LI R8, 25187"}},
        {"'\\n';", {"LI R8, 10"}},
        {"'';", {"S R8, R8"}},
        {"'\\0';", {"S R8, R8"}},
        {"'\\101';", {"LI R8, 65"}},
        {"'\\'';", {"LI R8, 39"}},
    });
}

TEST(Literals, EscapesDecodeOneCharacter) {
    // end is the scan position expected after the read, counted from the start of the text.
    struct Escape {
        const char* text;
        int code;
        int16 end;
    };
    // An octal escape takes at most three digits and stops at the first that is not octal: \1234
    // reads 123, which is 83, and \18 reads only the 1. The result may exceed a byte, as \777
    // gives 511. A lone backslash moves by one and an empty line not at all, so the scan never
    // passes the end. The byte e9 is read as 233, not as a negative char.
    const Escape escapes[] = {
        {"\\n", 10, 2}, {"\\t", 9, 2}, {"\\b", 8, 2}, {"\\f", 12, 2}, {"\\r", 13, 2},
        {"\\7", 7, 2}, {"\\777", 511, 4}, {"\\1234", 83, 4}, {"\\18", 1, 2},
        {"\\\\", '\\', 2}, {"\\'", '\'', 2}, {"\\\"", '"', 2}, {"\\q", 'q', 2},
        {"\\", 0, 1}, {"", 0, 0}, {"a", 'a', 1}, {"\xe9", 233, 1},
    };
    for (const Escape& e : escapes) {
        SCOPED_TRACE(e.text);
        freshstate();
        setline(e.text);
        EXPECT_EQ(readescaped(), e.code);
        EXPECT_EQ(srcpos, e.end);
    }
}

TEST(Literals, CharacterConstantLeftOpenDropsItsLastCharacter) {
    freshstate();
    setline("'ab");
    // The closed form 'ab' would give 24930; without its low byte that is 24930 / 256 = 97, the
    // "a" alone. The scan still ends behind both letters, at 3.
    int16 value = 0;
    EXPECT_EQ(readcharconst(value), 1);
    EXPECT_EQ(value, 97);
    EXPECT_EQ(srcpos, 3);
}

TEST(Literals, DecimalReaderTakesSignsAndMacroNames) {
    freshstate();
    // definemacro() takes its name and value from the current line, so each definition needs its
    // own setline(). The state is not reset inside the loop below, which keeps both macros known
    // to all the cases.
    setline("hund 100");
    definemacro();
    setline("word abc");
    definemacro();
    struct Decimal {
        const char* text;
        int16 recognised;
        int16 value;   // the slot starts at 77
        int16 end;
    };
    // A name that is no macro is still passed over, to position 5, though nothing is recognised. A
    // minus must touch what follows: "- 5" fails just behind the sign. A plus is not accepted at
    // all. 99999 wraps to 99999 - 131072 = -31073, and a macro whose text is not a number has the
    // value 0.
    const Decimal cases[] = {
        {"hund;", 1, 100, 4},  {"word;", 1, 0, 4},   {"other;", 0, 77, 5}, {"-12;", 1, -12, 3},
        {"- 5;", 0, 77, 1},    {"-hund;", 1, -100, 5}, {"  7;", 1, 7, 3},  {"+1;", 0, 77, 0},
        {"99999;", 1, -31073, 5},
    };
    for (const Decimal& d : cases) {
        SCOPED_TRACE(d.text);
        setline(d.text);
        // Starting from 77 tells an untouched slot apart from one that was set to 0, as "word;"
        // does.
        int16 value = 77;
        EXPECT_EQ(readdecimal(value), d.recognised);
        EXPECT_EQ(value, d.value);
        EXPECT_EQ(srcpos, d.end);
    }
}

TEST(Literals, HexReaderNeedsItsPrefix) {
    freshstate();
    setline("12");
    // The 5 must survive: without "0x" the reader returns 0 and leaves the slot alone, so another
    // reader can still try the text.
    int16 value = 5;
    EXPECT_EQ(readhex(value), 0);
    EXPECT_EQ(value, 5);
    // The "g" is not a hex digit and ends the number, leaving the scan at 3 with only the "A"
    // used.
    setline("0xAg");
    EXPECT_EQ(readhex(value), 1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(srcpos, 3);
}

TEST(Literals, MacroNameAsOperandLoadsItsNumber) {
    freshstate();
    declaresymbols();
    useprefix(true);
    // The sequence is written out here because compile() resets the state, which would lose the
    // macro before the expression is read.
    setline("hund 100");
    definemacro();
    setline("x = hund;");
    captureoutput();
    LvalueInfo desc = {};
    EXPECT_EQ(parseassign(desc), 0);
    EXPECT_EQ(capturedoutput(), lines({"LI R8, 100", "MOV R8, @X"}));
    EXPECT_EQ(lookupglobal("hund"), 0) << "a macro name is not declared";
}

// A function name at the end of its line is followed by its argument list on the next.
TEST(Literals, OnlyTheDecimalReaderRetriesAName) {
    freshstate();
    declaresymbols();
    useprefix(true);
    // The source comes in two lines, so the parser has to fetch the next one before it can know
    // that g is being called. Treating g as complete at the line end would store its address in x
    // instead.
    usesource("x = g\n(1);\n");
    captureoutput();
    LvalueInfo desc = {};
    EXPECT_EQ(parseassign(desc), 0);
    EXPECT_EQ(capturedoutput(),
              lines({"LI R8, 1", "BL R15", "BL *R12", "DATA G", "INCT R14", "MOV R8, @X"}));
    EXPECT_EQ(nerrors, 0);
}

TEST(Literals, StringsGoIntoThePool) {
    freshstate();
    declaresymbols();
    useprefix(true);
    // The pool label is part of each load, so a fixed number makes the expected text predictable.
    // The first string starts at cell 0 and is written without "+0".
    poollabel = 7;
    setline("x = \"hi\";");
    captureoutput();
    LvalueInfo desc = {};
    parseassign(desc);
    // Later strings are appended: "hi" fills cells 0 to 2, the four cells of the second start at
    // 3, the empty string uses cell 7 for its terminator, and the unclosed one starts at 8. That
    // makes 11 cells in all.
    setline("\"a\\\"b\";");
    exprvalue();
    setline("\"\";");
    exprvalue();
    setline("\"ab");
    exprvalue();
    EXPECT_EQ(capturedoutput(),
              lines({"LI R8, C$7", "MOV R8, @X", "LI R8, C$7+3", "LI R8, C$7+7", "LI R8, C$7+8"}));
    const int16 cells[] = {104, 105, 0, 97, 34, 98, 0, 0, 97, 98, 0};
    ASSERT_EQ(litcount, 11);
    for (int k = 0; k < 11; k++) EXPECT_EQ(littab[k], cells[k]) << "cell " << k;
}

TEST(Literals, StringAppendsAfterCellsAlreadyInThePool) {
    freshstate();
    useprefix(false);
    poollabel = 7;
    // The offset in the load is the count before the string is added, here 5; two characters and
    // the terminator then bring the count to 8.
    litcount = 5;
    setline("\"hi\";");
    captureoutput();
    exprvalue();
    EXPECT_EQ(capturedoutput(), lines({"LI 8, C$7+5"}));
    EXPECT_EQ(littab[5], 104);
    EXPECT_EQ(littab[6], 105);
    EXPECT_EQ(littab[7], 0);
    EXPECT_EQ(litcount, 8);
}

TEST(Literals, FullPoolDropsCharactersAndTerminator) {
    freshstate();
    useprefix(true);
    poollabel = 7;
    // Only "a" and "b" still find a cell. The report stands on "c", column 4, and comes once for
    // the whole string. The load is still written with the starting cell 4092, so the code after
    // the error keeps its usual shape.
    litcount = 4092;
    setline("\"abc\";");
    captureoutput();
    int16 slot = 0;
    EXPECT_EQ(loadconstant(slot), 1);
    EXPECT_EQ(slot, 4092);
    EXPECT_EQ(litcount, LITLIMIT);
    EXPECT_EQ(littab[4092], 'a');
    EXPECT_EQ(littab[4093], 'b');
    EXPECT_EQ(littab[4094], 0);
    EXPECT_EQ(capturedoutput(), report("Compiler table overflow.", "\"abc\";", 4) + lines({"LI R8, C$7+4092"}));
    EXPECT_EQ(nerrors, 1);
}

TEST(Literals, RemarksOfConstantLoads) {
    freshstate();
    useprefix(true);
    optcomments = 1;
    poollabel = 7;
    setline("\"hi\";");
    captureoutput();
    exprvalue();
    setline("12;");
    exprvalue();
    std::string remark = "*   Immediate Value\n";
    // Both remarks start in the same column: 15 + 7 + 17 and 15 + 6 + 18 are both 39, so the
    // padding shrinks as the operands grow.
    EXPECT_EQ(capturedoutput(), "       LI      R8, C$7" + std::string(17, ' ') + remark +
                                    "       LI      R8, 12" + std::string(18, ' ') + remark);
}

TEST(Literals, WithoutPrefixTheChainTextsLoseTheirR) {
    // Only single lines are searched for here. They cover register numbers in the texts that end a
    // chain, scale a row and make a call, each of which must drop its "R" separately.
    Result r = compile("a && b;", false);
    EXPECT_NE(r.text.find("       MOV     15, 8\n"), std::string::npos);
    EXPECT_NE(r.text.find("       S       8, 8\n"), std::string::npos);
    r = compile("m[i][j];", false);
    EXPECT_NE(r.text.find("       LI 7,4\n"), std::string::npos);
    r = compile("fp();", false);
    EXPECT_NE(r.text.find("       MOV     *14, @C$CALL\n"), std::string::npos);
    r = compile("f();", false);
    EXPECT_NE(r.text.find("       BL      *12\n"), std::string::npos);
}

// Each report, with the code written around it.
TEST(Reports, EachReportAndWhatFollows) {
    // before and after are the code lines on either side of the report, which checks when the
    // error is noticed as well as its text. pos is the caret column and rest the text where the
    // scan stopped.
    struct Report {
        const char* source;
        const char* message;
        int pos;
        std::vector<std::string> before, after;
        const char* rest;
    };
    // A missing operand is replaced by 0, so x = ) y still stores something. A missing ")" or "]"
    // is taken as present and the code continues normally. After an assignment to a non-lvalue the
    // right side is not parsed: the rest still holds " x;". A subscripted variable or function is
    // reported before anything has been loaded, yet the subscript code follows.
    const std::vector<Report> reports = {
        {"1 = x;", "Must use an LVALUE type here.", 3, {"LI R8, 1"}, {}, " x;"},
        {"++5;", "Must use an LVALUE type here.", 3, {"LI R8, 5"}, {}, ";"},
        {"5++;", "Must use an LVALUE type here.", 3, {"LI R8, 5"}, {}, ";"},
        {"(a + b) = 1;", "Must use an LVALUE type here.", 9,
         {"MOV @A, R8", "BL R15", "MOV @B, R8", "A *R14+, R8"}, {}, " 1;"},
        {"&5;", "Invalid address.", 2, {"LI R8, 5"}, {}, ";"},
        {"&arr;", "Invalid address.", 4, {"LI R8, ARR"}, {}, ";"},
        {"x[1];", "Cannot use subscripts on this type.", 2, {},
         {"BL R15", "LI R8, 1", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}, ";"},
        {"f[1];", "Cannot use subscripts on this type.", 2, {},
         {"BL R15", "LI R8, 1", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}, ";"},
        {"5[1];", "Cannot use subscripts on this type.", 2, {"LI R8, 5"}, {}, ";"},
        {"lab;", "Construct used out of context.", 3, {}, {}, ";"},
        {"x = ) y;", "Invalid expression.", 4, {}, {"S R8, R8", "MOV R8, @X"}, "y;"},
        {"x ? y z;", "Missing token ':'.", 6,
         {"MOV @X, R8", "JNE $ + 6", "B @C$1", "MOV @Y, R8", "B @C$2", "C$1:"}, {"MOV @Z, R8", "C$2:"}, ";"},
        {"(a;", "Missing token ')'.", 2, {}, {"MOV @A, R8"}, ";"},
        {"arr[1;", "Missing token ']'.", 5, {"LI R8, ARR", "BL R15", "LI R8, 1"},
         {"A R8, R8", "A *R14+, R8", "MOV *R8, R8"}, ";"},
        {"f(a;", "Missing token ')'.", 3, {"MOV @A, R8", "BL R15"}, {"BL *R12", "DATA F", "INCT R14"}, ";"},
        // The ")" after a "," is tested where the scan stands, before any blank is passed.
        // The recovery skips the ")"; the ")" then missing before b is not reported again.
        {"f(a, ) b;", "Invalid expression.", 5, {"MOV @A, R8", "BL R15"},
         {"S R8, R8", "BL R15", "BL *R12", "DATA F", "AI R14, 4"}, "b;"},
    };
    for (const Report& r : reports) {
        SCOPED_TRACE(r.source);
        Result got = compile(r.source);
        EXPECT_EQ(got.text, lines(r.before) + report(r.message, r.source, r.pos) + lines(r.after));
        EXPECT_EQ(got.rest, r.rest);
        // One mistake gives exactly one report, even where the parser goes on with a substitute.
        EXPECT_EQ(nerrors, 1);
    }
}

// An undeclared name that no longer fits in the global table names no symbol: the
// call goes through R8.
TEST(Reports, FullGlobalTableLeavesACallThroughR8) {
    freshstate();
    declaresymbols();
    useprefix(true);
    char name[16];
    // The numbered names are all new, so each declaration takes a slot of its own until the table
    // is full. The error count is checked after the loop to show that the filling itself caused no
    // overflow.
    for (int k = 0; nglobals < GLOBALSLOTS - 1; k++) {
        std::snprintf(name, sizeof name, "n%d", k);
        declareglobal(name, Variable, Int, 1, 0);
    }
    ASSERT_EQ(nerrors, 0);
    setline("u(1);");
    captureoutput();
    LvalueInfo desc = {};
    EXPECT_EQ(parseassign(desc), 0);
    // R8 is pushed as the callee's address without having been loaded, because the name gave no
    // symbol. With one argument above it, it lies at 2(R14), and four bytes are removed after the
    // call.
    EXPECT_EQ(capturedoutput(), report("Compiler table overflow.", "u(1);", 1) +
                                    lines({"BL R15", "LI R8, 1", "BL R15", "MOV @2(R14), @C$CALL", "BL @C$CIND", "AI R14, 4"}));
    EXPECT_EQ(nerrors, 1);
}

// ---- Nesting depth -------------------------------------------------------------------

namespace {

// text repeated n times, in source lines of at most 60 characters.
std::string repeated(const std::string& unit, int n, const std::string& tail) {
    std::string out, line;
    for (int k = 0; k < n; k++) {
        // The length is tested before the unit is added, so a unit is never split across lines.
        // 199 parentheses give three lines of 60 and one of 19. The tail is added to the last line
        // without being counted.
        if (line.size() + unit.size() > 60) {
            out += line + "\n";
            line.clear();
        }
        line += unit;
    }
    return out + line + tail + "\n";
}

// This does the work of compile() for text that spans several lines, which setline() cannot
// supply. The flag goes back through the reference and the error count stays readable for the
// caller.
std::string compilesource(const std::string& source, int16& flag) {
    freshstate();
    declaresymbols();
    useprefix(true);
    usesource(source);
    captureoutput();
    LvalueInfo desc = {};
    flag = parseassign(desc);
    if (flag) loadvalue(desc);
    return capturedoutput();
}

}  // namespace

// The outermost call is the first level: 199 parentheses make 200 levels.
TEST(NestingDepth, TwoHundredAssignmentLevelsCompile) {
    int16 flag;
    // Parentheses write no code of their own, and the lvalue passes out through all of them, so
    // one load remains and the flag is still 1.
    std::string text = compilesource(repeated("(", 199, "x") + repeated(")", 199, ";"), flag);
    EXPECT_EQ(text, lines({"MOV @X, R8"}));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(nerrors, 0);
}

TEST(NestingDepth, AssignmentLevelTwoHundredOneIsATableOverflow) {
    int16 flag;
    std::string source = repeated("(", 200, "x") + repeated(")", 200, ";");
    std::string text = compilesource(source, flag);
    // The report names the line of the innermost "(" and stands on the x.
    std::string lastopen = repeated("(", 200, "x");
    // The trailing newline is cut first, otherwise rfind would find it and leave an empty string.
    // What remains is the fourth line, 20 parentheses and the x: 21 characters, which puts the
    // report at 20.
    lastopen = lastopen.substr(0, lastopen.size() - 1);
    lastopen = lastopen.substr(lastopen.rfind('\n') + 1);
    EXPECT_EQ(text, report("Compiler table overflow.", lastopen.c_str(), int(lastopen.size()) - 1) +
                        lines({"S R8, R8"}));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(nerrors, 1);
    EXPECT_STREQ(srcline + srcpos, ";") << "every level still closes its parenthesis";
}

TEST(NestingDepth, TwoHundredUnaryLevelsCompile) {
    int16 flag;
    // The operand x is itself a unary level, so 199 operators reach exactly 200. The inversions
    // follow the load, written as the levels return.
    std::string text = compilesource(repeated("~", 199, "x;"), flag);
    std::vector<std::string> code = {"MOV @X, R8"};
    for (int k = 0; k < 199; k++) code.push_back("INV R8");
    EXPECT_EQ(text, lines(code));
    EXPECT_EQ(nerrors, 0);
}

TEST(NestingDepth, UnaryLevelTwoHundredOneIsATableOverflow) {
    int16 flag;
    std::string source = repeated("~", 200, "x;");
    std::string text = compilesource(source, flag);
    std::string lastline = source.substr(0, source.size() - 1);
    lastline = lastline.substr(lastline.rfind('\n') + 1);
    // The level that overflows yields 0 in place of x and leaves it behind in the scan. The 200
    // levels outside it still write their inversions.
    std::vector<std::string> code = {"S R8, R8"};
    for (int k = 0; k < 200; k++) code.push_back("INV R8");
    EXPECT_EQ(text, report("Compiler table overflow.", lastline.c_str(), int(lastline.size()) - 2) + lines(code));
    EXPECT_EQ(flag, 0);
    EXPECT_STREQ(srcline + srcpos, ";");
}

// Every parenthesis passes through parseunary as well, but each level keeps its own
// count: 99 parentheses and 100 "~" make 100 assignment and 200 unary levels.
TEST(NestingDepth, TheTwoCountsAreSeparate) {
    int16 flag;
    std::string text =
        compilesource(repeated("(", 99, "") + repeated("~", 100, "x") + repeated(")", 99, ";"), flag);
    std::vector<std::string> code = {"MOV @X, R8"};
    for (int k = 0; k < 100; k++) code.push_back("INV R8");
    EXPECT_EQ(text, lines(code));
    EXPECT_EQ(nerrors, 0);
    // 100 parentheses, 100 operators and the x make 201 unary levels, while the assignment count
    // is only 101. The single error therefore comes from the unary count.
    compilesource(repeated("(", 100, "") + repeated("~", 100, "x") + repeated(")", 100, ";"), flag);
    EXPECT_EQ(nerrors, 1) << "the 201st unary level";
}

TEST(NestingDepth, CountsReturnToZeroAfterAnOverflow) {
    freshstate();
    declaresymbols();
    useprefix(true);
    // Both expressions are in one source because a reset between them would clear the counts and
    // hide a level that was not given back.
    usesource(repeated("(", 200, "x") + repeated(")", 200, ";") + repeated("(", 199, "y") +
              repeated(")", 199, ";"));
    LvalueInfo desc = {};
    captureoutput();
    parseassign(desc);
    EXPECT_EQ(nerrors, 1);
    ASSERT_STREQ(srcline + srcpos, ";");
    // The parser stops on the ";" without taking it, so it is stepped over by hand before the
    // second expression.
    srcpos++;
    LvalueInfo second = {};
    int16 flag = parseassign(second);
    loadvalue(second);
    std::string text = capturedoutput();
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(nerrors, 1) << "the second expression is within the limit";
    // The output also holds the report and the code of the first expression, so only its end is
    // compared.
    EXPECT_EQ(text.substr(text.size() - lines({"MOV @Y, R8"}).size()), lines({"MOV @Y, R8"}));
}

// Very deep nesting never exhausts the compiler: the reports go on until the error limit.
TEST(NestingDepthDeathTest, TwentyThousandParenthesesEndAtTheErrorLimit) {
    std::string source = repeated("(", 20000, "x;");
    // The statement runs in a child process, since reaching the error limit ends the process. If
    // parsing ever returned, exit(0) would give the wrong status and the test would fail. The last
    // argument is matched against the child's error output.
    EXPECT_EXIT(
        {
            int16 flag;
            compilesource(source, flag);
            std::exit(0);
        },
        testing::ExitedWithCode(1), ">40 errors");
}

// Adjacent signs are read in pairs as decrements, and a line of 60 holds 30 whole pairs, so this
// makes 15000 nested operators. Past the depth limit their operand is a plain 0 and not an lvalue.
TEST(NestingDepthDeathTest, ThirtyThousandMinusSignsEndAtTheErrorLimit) {
    std::string source = repeated("-", 30000, "x;");
    EXPECT_EXIT(
        {
            int16 flag;
            compilesource(source, flag);
            std::exit(0);
        },
        testing::ExitedWithCode(1), ">40 errors");
}
