// The output writers and the code emitter, driven directly; every expected text
// is written out by hand from the line shapes: a mnemonic at counter 8, its
// operands at counter 16, a remark at counter 40.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>

#include "codegen/codegen.h"
#include "common/state.h"
#include "input/input.h"
#include "support/harness.h"

namespace {

// The members are given in the order r, a, p, so Options{false, true, false} means no register
// prefix, remarks on, pushes out of line. The defaults give registers written with R and no
// remarks.
struct Options {
    bool r = true;   // -r
    bool a = false;  // -a
    bool p = false;  // -p
};

// Sets the option globals directly, without a command line. optregprefix and regprefix express the
// same choice and must change together.
void setoptions(const Options& o) {
    optregprefix = o.r;
    regprefix = o.r ? "R" : "";
    optcomments = o.a;
    optinlinepush = o.p;
}

// Runs body on a fresh state with the given options and returns what it wrote.
std::string emitted(const std::function<void()>& body, Options o = {}) {
    // The order matters: freshstate puts the globals back to their starting values, so the options
    // are set after it, and the output is redirected before body writes anything. Globals that a
    // test wants to see afterwards are copied inside body.
    freshstate();
    setoptions(o);
    captureoutput();
    body();
    return capturedoutput();
}

// An instruction line: 7 blanks, the mnemonic padded to 8, the operands.
std::string ins(const std::string& mnemonic, const std::string& operand) {
    // 7 blanks and 8 places for the mnemonic are 15 characters, which puts the operand at counter
    // 16. The mnemonic may have at most 8 letters, since the count of blanks is unsigned.
    std::string line = "       " + mnemonic;
    line.append(8 - mnemonic.size(), ' ');
    return line + operand + "\n";
}

// The same line with a remark at counter 40 (39 characters before it).
std::string insr(const std::string& mnemonic, const std::string& operand, const std::string& remark) {
    std::string line = ins(mnemonic, operand);
    // The newline is taken off before padding and put back after the remark. The line must then
    // have at most 39 characters, for the same reason as in ins.
    line.pop_back();
    line.append(39 - line.size(), ' ');
    return line + remark + "\n";
}

// Fields not named here are zero. offset matters to the tests of local addresses, where it is the
// symbol's place in the stack frame.
SymbolEntry entry(const char* name, uint8_t identity, uint8_t type, int16 offset = 0) {
    SymbolEntry e{};
    std::strcpy(e.name, name);
    e.identity = identity;
    e.type = type;
    e.offset = offset;
    return e;
}

// An operand without a symbol whose address is in R8: reftype is the type stored at that address,
// pointee the type it points to in turn, or 0 for a plain value.
LvalueInfo through(int16 reftype, int16 pointee) { return LvalueInfo{0, reftype, pointee, 0, 0}; }

// A descriptor of a global entry put into slot 99.
LvalueInfo global(const SymbolEntry& e, int16 pointee) {
    // The slot is written anew by each call, so one such descriptor is good at a time. It must be
    // filled after freshstate, which clears the tables.
    globaltab[99] = e;
    return LvalueInfo{99, 0, pointee, GlobalTable, 0};
}

}  // namespace

// ---- Writers ---------------------------------------------------------------------------

TEST(Writers, SignedDecimalTextsAndDigitCounts) {
    // digits leaves out the sign while col counts it: the counter starts at 1, so -45 gives 2
    // digits and ends at 4. -32768 has no positive counterpart in sixteen bits and comes out as
    // 32768, without a sign.
    struct Case { int16 value; const char* text; int16 digits; int16 col; };
    const Case cases[] = {
        {0, "0", 1, 2},          {7, "7", 1, 2},          {-1, "-1", 1, 3},
        {-45, "-45", 2, 4},      {32767, "32767", 5, 6},  {-32767, "-32767", 5, 7},
        {-32768, "32768", 5, 6}, {1000, "1000", 4, 5},
    };
    for (const Case& c : cases) {
        // Both results are copied out inside the body, while the state still belongs to this case.
        int16 digits = 0, col = 0;
        std::string text = emitted([&] {
            digits = writesigned(c.value);
            col = outcol;
        });
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(digits, c.digits) << c.value;
        EXPECT_EQ(col, c.col) << c.value;
    }
}

TEST(Writers, HexadecimalIsUnsignedUpperCaseWithoutPrefix) {
    // A negative value shows its sixteen-bit pattern, so -256 is FF00. There is no sign to count,
    // and the counter therefore ends at 1 plus the digits.
    struct Case { int16 value; const char* text; int16 digits; };
    const Case cases[] = {{0, "0", 1}, {10, "A", 1}, {255, "FF", 2}, {-256, "FF00", 4}, {-1, "FFFF", 4},
                          {16, "10", 2}};
    for (const Case& c : cases) {
        int16 digits = 0, col = 0;
        std::string text = emitted([&] {
            digits = writehex(c.value);
            col = outcol;
        });
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(digits, c.digits) << c.value;
        EXPECT_EQ(col, 1 + c.digits) << c.value;
    }
}

TEST(Writers, NamesBecomeAssemblerSymbols) {
    // Letters become capitals, an underscore becomes #, digits stay as they are, and a name of
    // eleven characters is not cut.
    EXPECT_EQ(emitted([] { writename("buf_2x"); }), "BUF#2X");
    EXPECT_EQ(emitted([] { writename("Ab9_Zq"); }), "AB9#ZQ");
    EXPECT_EQ(emitted([] { writename("a_long_word"); }), "A#LONG#WORD");
}

TEST(Writers, PadtabGoesToTheNextMultipleOfEight) {
    // The counter starts at 1, so an empty line needs 7 blanks to reach 8. After 7 characters it
    // is already at 8, yet 8 more blanks follow: padtab moves on to the next stop even from a
    // stop. After 12 characters the counter is 13, and 3 blanks lead to 16.
    struct Case { const char* before; size_t blanks; };
    const Case cases[] = {{"", 7}, {"1234567", 8}, {"123456789012", 3}, {"123456789012345", 8}, {"12345678", 7}};
    for (const Case& c : cases) {
        int16 col = 0;
        std::string text = emitted([&] {
            writetext(c.before);
            padtab();
            col = outcol;
        });
        EXPECT_EQ(text, std::string(c.before) + std::string(c.blanks, ' ')) << c.before;
        EXPECT_EQ(col % 8, 0) << c.before;
    }
}

// A line long enough to wrap the 16-bit counter: -32768 is itself a stop.
TEST(Writers, PadtabAtTheTopOfTheCounter) {
    // 32760 is a multiple of 8 and the next stop is 32768, which wraps to -32768. Below zero the
    // stops go on in the same way: from -3, 3 blanks lead to 0.
    struct Case { int16 start; size_t blanks; int16 end; };
    const Case cases[] = {{32759, 1, 32760}, {32760, 8, -32768}, {32765, 3, -32768}, {32767, 1, -32768},
                          {-32767, 7, -32760}, {-8, 8, 0}, {-3, 3, 0}};
    for (const Case& c : cases) {
        int16 col = 0;
        std::string text = emitted([&] {
            outcol = c.start;
            padtab();
            col = outcol;
        });
        EXPECT_EQ(text, std::string(c.blanks, ' ')) << c.start;
        EXPECT_EQ(col, c.end) << c.start;
    }
}

TEST(Writers, NewlineInsideATextStartsTheColumnsAgain) {
    // The newline puts the counter back to 1, so padtab writes 7 blanks as on a new line, whatever
    // length the copied line had.
    std::string text = emitted([] {
        writetext("copied line\n");
        padtab();
        writestar();
        endline();
    });
    EXPECT_EQ(text, "copied line\n       *\n");
}

TEST(Writers, RemarkStartsAtCounterFortyOrTheNextStopBeyond) {
    const std::string remark = "*   x";
    // length sets where the remark finds the counter. After 38 characters it is 39 and one blank
    // leads to 40; after 39 it is already 40, so padding runs to 48 with 8 blanks.
    auto withremark = [&](size_t length) {
        return emitted([&] {
            writetext(std::string(length, 'a').c_str());
            writeremark(remark.c_str());
            endline();
        }, Options{true, true, false});
    };
    EXPECT_EQ(withremark(0), std::string(39, ' ') + remark + "\n");
    EXPECT_EQ(withremark(38), std::string(38, 'a') + " " + remark + "\n");
    EXPECT_EQ(withremark(39), std::string(39, 'a') + std::string(8, ' ') + remark + "\n");
    // With remarks off, the padding before the remark is left out along with it.
    EXPECT_EQ(emitted([] {
        writetext("abc");
        writeremark("*   x");
        endline();
    }), "abc\n");
}

TEST(Writers, AWriteToAnEmptySlotEndsTheRun) {
    // The block runs in a child process, so the exit and the altered state do not reach the other
    // tests. Slot 3 holds no open file after freshstate.
    EXPECT_EXIT(
        {
            freshstate();
            outunit = 3;
            writechar('x');
        },
        testing::ExitedWithCode(1), "Error writing to output file\\.");
}

TEST(Writers, AFailedFlushOfTheOutputFileIsAnOutputFailure) {
    // /dev/full can be opened but refuses the data, so the failure appears when the ended line is
    // flushed. Status 2 would show that the device could not be opened, and status 0 that the
    // failure went unnoticed.
    EXPECT_EXIT(
        {
            freshstate();
            char name[] = "/dev/full";
            outunit = openunit(name, "w");
            if (outunit == 0) std::exit(2);
            writetext("       END");
            endline();
            std::exit(0);
        },
        testing::ExitedWithCode(1), "Error writing to output file\\.");
}

// A text counts its characters once: the counter wraps as when counted one at a time.
TEST(Writers, ATextCountedAtOnceWrapsTheCounterAsOneAtATime) {
    // 32760 + 10 is 32770, which wraps to -32766; the next multiple of 8 is -32760, hence the 6
    // blanks.
    int16 after = 0, padded = 0;
    std::string text = emitted([&] {
        outcol = 32760;
        writetext("abcdefghij");
        after = outcol;
        padtab();
        padded = outcol;
    });
    EXPECT_EQ(text, "abcdefghij      ");
    EXPECT_EQ(after, -32766);
    EXPECT_EQ(padded, -32760);
    // writename adds its three characters at once too: 32767 + 3 wraps to -32766. In the text
    // after it the newline restarts the count, so z alone leaves the counter at 2.
    EXPECT_EQ(emitted([&] {
        outcol = 32767;
        writename("a_b");
        after = outcol;
        writetext("xy\nz");
        padded = outcol;
    }), "A#Bxy\nz");
    EXPECT_EQ(after, -32766);
    EXPECT_EQ(padded, 2);
}

// Lines far longer than the writers' buffer and the stream's come out whole.
TEST(Writers, LongLinesComeOutWhole) {
    // The same long text goes through writeregs, which drops the R of the registers when the
    // prefix is off, and through writetext, which leaves it unchanged.
    std::string longtext;
    for (int i = 0; i < 2000; i++) longtext += "R1, R" + std::to_string(i) + " ";
    std::string withoutprefix = emitted([&] {
        writeregs(longtext.c_str());
        endline();
        writetext(longtext.c_str());
        writeremark("*   x");
        endline();
    }, Options{false, true, false});
    std::string stripped;
    for (int i = 0; i < 2000; i++) stripped += "1, " + std::to_string(i) + " ";
    // 18,890 characters: counter 18,891, and 5 blanks to the stop at 18,896.
    EXPECT_TRUE(withoutprefix == stripped + "\n" + longtext + "     *   x\n");
}

// The file holds every line as soon as it is ended, and nothing of the next.
TEST(Writers, AFileUnitHoldsEveryEndedLine) {
    freshstate();
    captureoutput();
    // Reads the file while the unit is still open, so it sees what has been flushed and not what
    // is held back. The path must match the one that captureoutput builds in the harness.
    auto ondisk = [] {
        std::string text;
        FILE* f = std::fopen(("/tmp/kestrel-output-" + std::to_string(getpid()) + ".txt").c_str(), "r");
        if (f == nullptr) return text;
        for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
        std::fclose(f);
        return text;
    };
    writetext("first\nsec");
    // The text after the newline is held back until its own line ends.
    EXPECT_EQ(ondisk(), "first\n");
    writetext("ond");
    padtab();
    EXPECT_EQ(ondisk(), "first\n");
    endline();
    // "second" leaves the counter at 7, so padtab added the one blank before the newline.
    EXPECT_EQ(ondisk(), "first\nsecond \n");
    EXPECT_EQ(capturedoutput(), "first\nsecond \n");
}

// The standard output writes when its buffer is full and one more character
// comes: that character's writer call sees the failure, no earlier and no later.
TEST(Writers, AFailedWriteOfTheStandardOutputEndsTheCallThatCausedIt) {
    // 60 letters bring the counter to 61, padtab adds 3 blanks to reach 64, and b makes 64
    // characters. The marks on stderr enclose the call that must fail: the error has to follow
    // "filled;" directly.
    EXPECT_EXIT(
        {
            freshstate();
            static char buffer[64];
            if (!std::freopen("/dev/full", "w", stdout) || std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer) != 0)
                std::exit(2);
            writetext(std::string(60, 'a').c_str());
            padtab();
            writetext("b");   // the 64th character: the buffer is full
            std::fputs("filled;", stderr);
            writechar('x');
            std::fputs("not reached;", stderr);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "^filled;\n!! Error : Error writing to output file\\.");
}

TEST(Writers, PutoutcharHandsBackAFailureWithoutWriting) {
    freshstate();
    outunit = 3;
    // A result of 0 is the whole report: unlike writechar in the same situation, the run goes on,
    // and the counter stays at 1 because nothing was written.
    EXPECT_EQ(putoutchar('x'), 0);
    EXPECT_EQ(outcol, 1);
    // Slot 3 was not opened here, so outunit is not left pointing at it.
    outunit = 0;
}

// ---- Fixed lines ----------------------------------------------------------------------

// The kept text of a line serves only the options it was built for, and only
// a line that starts at column 1.
TEST(FixedLines, KeptTextFollowsTheOptionsAndTheColumn) {
    // One object serves all the calls below. The first round builds the kept text and the second
    // meets it again, with the options changed in between, so text kept for one setting must not
    // appear under another.
    FixedLine line{"MOV", "R8, *R14", "*   Stack Push (Part 2)"};
    const std::string plain = ins("MOV", "R8, *R14");
    const std::string bare = insr("MOV", "8, *14", "*   Stack Push (Part 2)");
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(emitted([&] { writefixed(line); }), plain);
        EXPECT_EQ(emitted([&] { writefixed(line); }, Options{false, true, false}), bare);
        // After the label the counter is 5, and 3 blanks lead to the mnemonic instead of 7. The
        // second write starts at column 1 again and has the plain form.
        EXPECT_EQ(emitted([&] {
            writetext("C$12");
            writefixed(line);
            writefixed(line);
        }), "C$12   MOV     R8, *R14\n" + plain);
    }
    int16 col = 0;
    // The false leaves the line open for an operand. 7 blanks, 8 places for LI and the 4
    // characters of "R8, " make 19, so the counter must be 20 whether or not the text was kept.
    FixedLine start{"LI", "R8, ", nullptr, false};
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(emitted([&] {
            writefixed(start);
            col = outcol;
            writetext("C$7");
            endline();
        }), ins("LI", "R8, C$7"));
        EXPECT_EQ(col, 20);
    }
}

TEST(FixedLines, AStartWithAValueAndARemark) {
    // The value is written as a signed decimal, so -32768 appears as 32768. The remark handed over
    // appears only with remarks on, and nullptr stands for none.
    FixedLine start{"AI", "R8, ", nullptr, false};
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(emitted([&] { writefixedvalue(start, -32768, "*   x"); }, Options{true, true, false}),
                  insr("AI", "R8, 32768", "*   x"));
        EXPECT_EQ(emitted([&] { writefixedvalue(start, 12, "*   x"); }, Options{false, false, false}), ins("AI", "8, 12"));
        EXPECT_EQ(emitted([&] {
            writetext("C$1");
            writefixedvalue(start, -7, nullptr);
        }), "C$1    AI      R8, -7\n");
    }
}

// A line too long to keep is written in full every time.
TEST(FixedLines, ALineTooLongToKeepIsWrittenEachTime) {
    const std::string operand(100, 'x');
    FixedLine line{"DATA", operand.c_str()};
    for (int round = 0; round < 2; round++) EXPECT_EQ(emitted([&] { writefixed(line); }), ins("DATA", operand));
    // builtfor is still 0 after both rounds: no text was kept for this line.
    EXPECT_EQ(line.builtfor, 0);
}

// A kept line ends like any other: a file unit holds it at once.
TEST(FixedLines, AKeptLineIsFlushedAtItsEnd) {
    FixedLine line{"NEG", "R8"};
    // Writing the line once builds its kept text, so the run against /dev/full below writes a line
    // that is already kept.
    EXPECT_EQ(emitted([&] { writefixed(line); }), ins("NEG", "R8"));
    EXPECT_EXIT(
        {
            freshstate();
            char name[] = "/dev/full";
            outunit = openunit(name, "w");
            if (outunit == 0) std::exit(2);
            writefixed(line);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "Error writing to output file\\.");
}

// ---- Jumps, labels and calls ------------------------------------------------------------

TEST(Emitter, LabelsAndJumps) {
    // A label takes a line of its own, without operands or a remark, while a jump names it as an
    // address with @.
    EXPECT_EQ(emitted([] { emitlabel(12); }), "C$12\n");
    EXPECT_EQ(emitted([] { emitjump(7); }), ins("B", "@C$7"));
    EXPECT_EQ(emitted([] { emitjump(7); }, Options{true, true, false}),
              "       B       @C$7                    *   Jump to C$7\n");
}

TEST(Emitter, RemarkOfAJumpToLabelMinus32768KeepsItsSignWhileTheOperandDoesNot) {
    // The operand and the remark come from the same number, yet the operand loses the sign, as in
    // the signed decimal writer, and the remark keeps it.
    EXPECT_EQ(emitted([] { emitjump(-32768); }, Options{true, true, false}),
              insr("B", "@C$32768", "*   Jump to C$-32768"));
}

TEST(Emitter, FalseJumpTestsOnlyWhenNeeded) {
    // The conditional jump takes 2 bytes and the B after it 4, so $ + 6 lands just behind the B.
    // The pair is used because a jump instruction reaches a short distance only, while B reaches
    // any address.
    EXPECT_EQ(emitted([] { emitfalsejump(3); }), ins("JNE", "$ + 6") + ins("B", "@C$3"));
    // needtest 1 says that the status bits do not describe R8, so an ABS comes first, which
    // compares R8 with zero.
    EXPECT_EQ(emitted([] {
        needtest = 1;
        emitfalsejump(3);
    }, Options{false, true, false}),
              ins("ABS", "8") + ins("JNE", "$ + 6") + insr("B", "@C$3", "*   Jump to C$3"));
}

TEST(Emitter, TestJumpOfAnOperandAlreadyInR8) {
    LvalueInfo desc{};
    int16 test = -1;
    std::string text = emitted([&] {
        needtest = 1;
        // The 0 says that the operand is already in R8, and the 1 asks for the jump when it is not
        // zero: JEQ passes over the B when it is. needtest is still 1 afterwards.
        emittestjump(desc, 0, 1, 5);
        test = needtest;
    });
    EXPECT_EQ(text, ins("ABS", "R8") + ins("JEQ", "$ + 6") + ins("B", "@C$5"));
    EXPECT_EQ(test, 1);
}

TEST(Emitter, RuntimeCallClearsNeedtest) {
    // -1 is neither of the values needtest takes here, so a copy that was not made cannot pass for
    // a result.
    int16 test = -1;
    std::string text = emitted([&] {
        needtest = 1;
        emitcallruntime("SWCH");
        test = needtest;
    }, Options{true, true, false});
    EXPECT_EQ(text, insr("BL", "@C$SWCH", "*   Direct Call To Subroutine"));
    EXPECT_EQ(test, 0);
}

TEST(Emitter, ReturnInBothRegisterForms) {
    // A return is a branch to the address held in R13; the two forms differ in the register prefix
    // and the remark.
    EXPECT_EQ(emitted([] { emitreturn(); }), ins("B", "*R13"));
    EXPECT_EQ(emitted([] { emitreturn(); }, Options{false, true, false}),
              insr("B", "*13", "*   Return From Subroutine"));
}

TEST(Emitter, DirectAndIndirectCallLines) {
    // The call goes through R12, and the word after it holds the address of the function called,
    // so the two lines must stay together.
    EXPECT_EQ(emitted([] { emitdirectcall("my_fn"); }, Options{true, true, false}),
              insr("BL", "*R12", "*   call a function") + ins("DATA", "MY#FN"));
    EXPECT_EQ(emitted([] { emitdirectcall("f"); }, Options{false, false, false}),
              ins("BL", "*12") + ins("DATA", "F"));
    // The argument is the distance from the top of the stack to the word with the function's
    // address. At 0 the form *R14 is enough, and a distance of 4 needs @4(R14).
    EXPECT_EQ(emitted([] { emitloadcallee(0); }), ins("MOV", "*R14, @C$CALL"));
    EXPECT_EQ(emitted([] { emitloadcallee(4); }), ins("MOV", "@4(R14), @C$CALL"));
    EXPECT_EQ(emitted([] { emitloadcallee(4); }, Options{false, true, false}), ins("MOV", "@4(14), @C$CALL"));
}

TEST(Emitter, NewlabelCountsUp) {
    freshstate();
    // The counter is raised before it is handed out, so labelno is the last label given, not the
    // next one free.
    labelno = 10;
    EXPECT_EQ(newlabel(), 11);
    EXPECT_EQ(newlabel(), 12);
    EXPECT_EQ(labelno, 12);
}

// ---- Stack --------------------------------------------------------------------------------

TEST(Emitter, PushOutOfLineAndInLine) {
    // The stack grows downwards by 2 bytes a word, so stackoff goes from -4 to -6. The second run
    // starts from a fresh state with stackoff 0 and ends at -2, as in-line pushes are counted too.
    int16 off = 0;
    EXPECT_EQ(emitted([&] {
        stackoff = -4;
        emitpush();
        off = stackoff;
    }), ins("BL", "R15"));
    EXPECT_EQ(off, -6);
    EXPECT_EQ(emitted([&] {
        emitpush();
        off = stackoff;
    }, Options{false, true, true}),
              insr("DECT", "14", "*   Stack Push (Part 1)") + insr("MOV", "8, *14", "*   Stack Push (Part 2)"));
    EXPECT_EQ(off, -2);
}

TEST(Emitter, AdjuststackRoundsAwayFromZeroAndPicksTheShortestForm) {
    // The new offset itself is rounded to an even number away from zero, then the old one is
    // subtracted: -4 to -7 becomes -4 to -8, an AI of -4. A distance of 2 takes INCT or DECT, and
    // 0 writes nothing, as for -6 to -5. In the last case -32768 - 2 wraps to 32766.
    struct Case { int16 stackoff, newoff; std::string text; int16 result; };
    const Case cases[] = {
        {0, -3, ins("AI", "R14, -4"), -4},
        {0, -2, ins("DECT", "R14"), -2},
        {0, -1, ins("DECT", "R14"), -2},
        {-2, 0, ins("INCT", "R14"), 0},
        {0, 1, ins("INCT", "R14"), 2},
        {0, 3, ins("AI", "R14, 4"), 4},
        {-6, 0, ins("AI", "R14, 6"), 0},
        {-6, -5, "", -6},
        {-4, -7, ins("AI", "R14, -4"), -8},
        {-4, -4, "", -4},
        {-4, -3, "", -4},
        {2, -32767, ins("AI", "R14, 32766"), -32768},
    };
    for (const Case& c : cases) {
        int16 result = 0, off = 0;
        std::string text = emitted([&] {
            stackoff = c.stackoff;
            result = adjuststack(c.newoff);
            off = stackoff;
        });
        EXPECT_EQ(text, c.text) << c.stackoff << " -> " << c.newoff;
        EXPECT_EQ(result, c.result) << c.stackoff << " -> " << c.newoff;
        // The caller has to store the result in stackoff itself, once the code is written.
        EXPECT_EQ(off, c.stackoff) << "adjuststack leaves stackoff to its caller";
    }
}

TEST(Emitter, AdjuststackWithoutRegisterPrefixAndWithoutRemarks) {
    Options o{false, true, false};
    // stackoff is 0 in a fresh state, so the argument equals the distance moved. Remarks are on
    // and none is written.
    EXPECT_EQ(emitted([] { adjuststack(-6); }, o), ins("AI", "14, -6"));
    EXPECT_EQ(emitted([] { adjuststack(2); }, o), ins("INCT", "14"));
    EXPECT_EQ(emitted([] { adjuststack(-2); }, o), ins("DECT", "14"));
}

// ---- Loads, stores and addresses ---------------------------------------------------------

TEST(Emitter, Constants) {
    // Zero is made by subtracting R8 from itself, which takes one word where LI takes two.
    EXPECT_EQ(emitted([] { emitloadconst(0); }), ins("S", "R8, R8"));
    EXPECT_EQ(emitted([] { emitloadconst(0); }, Options{false, true, false}),
              insr("S", "8, 8", "*   clear primary register"));
    EXPECT_EQ(emitted([] { emitloadconst(-1); }), ins("LI", "R8, -1"));
    EXPECT_EQ(emitted([] { emitloadconst(-32768); }), ins("LI", "R8, 32768"));
    EXPECT_EQ(emitted([] { emitloadconst(1); }, Options{false, true, false}),
              insr("LI", "8, 1", "*   Immediate Value"));
    EXPECT_EQ(emitted([] { emitloadsymbol("my_var"); }), ins("LI", "R8, MY#VAR"));
    // emitloadprefix writes the line up to the operand and leaves it open, so the caller must
    // supply the operand and end the line.
    EXPECT_EQ(emitted([] {
        emitloadprefix();
        writetext("C$7+12");
        endline();
    }, Options{false, false, false}), ins("LI", "8, C$7+12"));
}

TEST(Emitter, GlobalLoadsAndStoresByteOrWord) {
    // The symbol's shape decides before its type: char variables and char arrays move a byte, but
    // pointers and arrays of pointers move a word even when they lead to chars. A byte goes
    // through *R10, because a byte operation on a register itself works on its high half. The load
    // clears R8 first so that the other half is zero.
    struct Case { SymbolEntry e; std::string load, store, loadplain; };
    const Case cases[] = {
        {entry("c", Variable, Char), ins("CLR", "R8") + ins("MOVB", "@C, *R10"), ins("MOVB", "*R10, @C"),
         ins("CLR", "8") + ins("MOVB", "@C, *10")},
        {entry("buf", Array, Char), ins("CLR", "R8") + ins("MOVB", "@BUF, *R10"), ins("MOVB", "*R10, @BUF"),
         ins("CLR", "8") + ins("MOVB", "@BUF, *10")},
        {entry("x", Variable, Int), ins("MOV", "@X, R8"), ins("MOV", "R8, @X"), ins("MOV", "@X, 8")},
        {entry("cp", Pointer, Char), ins("MOV", "@CP, R8"), ins("MOV", "R8, @CP"), ins("MOV", "@CP, 8")},
        {entry("cv", Ptrar1, Char), ins("MOV", "@CV, R8"), ins("MOV", "R8, @CV"), ins("MOV", "@CV, 8")},
        {entry("cw", Ptrar2, Char), ins("MOV", "@CW, R8"), ins("MOV", "R8, @CW"), ins("MOV", "@CW, 8")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(emitted([&] { emitloadglobal(c.e); }, Options{true, true, false}), c.load) << c.e.name;
        EXPECT_EQ(emitted([&] { emitstoreglobal(c.e); }, Options{true, true, false}), c.store) << c.e.name;
        EXPECT_EQ(emitted([&] { emitloadglobal(c.e); }, Options{false, false, false}), c.loadplain) << c.e.name;
    }
    EXPECT_EQ(emitted([] { emitstoreglobal(entry("c", Variable, Char)); }, Options{false, false, false}),
              ins("MOVB", "*10, @C"));
}

TEST(Emitter, IndirectLoadsAndStores) {
    // MOVB leaves the byte in the high half of R8, and the shift brings it down with zeros above
    // it, so chars load as 0 to 255. The second R8 in SRL is the shift count, 8.
    EXPECT_EQ(emitted([] { emitloadindirect(Char); }), ins("MOVB", "*R8, R8") + ins("SRL", "R8, R8"));
    EXPECT_EQ(emitted([] { emitloadindirect(Int); }, Options{false, true, false}), ins("MOV", "*8, 8"));
    int16 off = 0;
    // The target's address was pushed before the value was computed. The store pops it into R9,
    // which is what takes stackoff from -2 back to 0.
    EXPECT_EQ(emitted([&] {
        stackoff = -2;
        emitstoreindirect(Char);
        off = stackoff;
    }), ins("MOV", "*R14+, R9") + ins("MOVB", "*R10, *R9"));
    EXPECT_EQ(off, 0);
    EXPECT_EQ(emitted([&] {
        stackoff = -4;
        emitstoreindirect(Int);
        off = stackoff;
    }, Options{false, false, false}), ins("MOV", "*14+, 9") + ins("MOV", "8, *9"));
    EXPECT_EQ(off, -2);
}

TEST(Emitter, DoubleAddpopClear) {
    Options a{true, true, false};
    EXPECT_EQ(emitted([] { emitdouble(); }, a), insr("A", "R8, R8", "*   Left-Shift (Double) Primary Register"));
    EXPECT_EQ(emitted([] { emitclear(); }, a), insr("S", "R8, R8", "*   clear primary register"));
    int16 test = -1, off = 0;
    // The operand *R14+ pops as it adds, so the instruction moves the stack pointer by 2 and
    // stackoff must follow. The sum sets the status bits, which is why needtest becomes 0.
    EXPECT_EQ(emitted([&] {
        needtest = 1;
        stackoff = -2;
        emitaddpop();
        test = needtest;
        off = stackoff;
    }, Options{false, true, false}), insr("A", "*14+, 8", "*   Add Top-of-Stack to Primary Register"));
    EXPECT_EQ(test, 0);
    EXPECT_EQ(off, 0) << "the emitter counts the popped word";
}

TEST(Emitter, LocalAddressByDistanceFromTheStackOffset) {
    const std::string step1 = std::string(39, ' ') + "*   Get Address of Symbol to (Step 1)\n";
    const std::string step2 = "*   Get Address of Symbol (Step 2)";
    // The code adds offset - stackoff to R14. For 6 and -4 that is 10; a distance of 2 takes INCT,
    // while -2 takes AI; for 0 the second instruction is left out but its line end stays. The
    // first step's remark stands on a line of its own, which is empty without remarks.
    struct Case { int16 offset, stackoff; bool r, a; std::string text; };
    const Case cases[] = {
        {-2, -2, true, false, ins("MOV", "R14, R8") + "\n\n"},
        {-2, -2, true, true, ins("MOV", "R14, R8") + step1 + "\n"},
        {-2, -4, true, false, ins("MOV", "R14, R8") + "\n" + ins("INCT", "R8")},
        {-2, -4, true, true, ins("MOV", "R14, R8") + step1 + insr("INCT", "R8", step2)},
        {-4, -2, true, false, ins("MOV", "R14, R8") + "\n" + ins("AI", "R8, -2")},
        {-4, -2, false, true, ins("MOV", "14, 8") + step1 + insr("AI", "8, -2", step2)},
        {6, -4, false, false, ins("MOV", "14, 8") + "\n" + ins("AI", "8, 10")},
    };
    for (const Case& c : cases) {
        SymbolEntry e = entry("v", Variable, Int, c.offset);
        EXPECT_EQ(emitted([&] {
            stackoff = c.stackoff;
            emitlocaladdress(e);
        }, Options{c.r, c.a, false}), c.text) << c.offset << " at " << c.stackoff << (c.a ? " -a" : "");
    }
}

// ---- Increment and decrement --------------------------------------------------------------

TEST(Emitter, StepInMemory) {
    // desc is a function, not a ready descriptor, because global fills a slot of globaltab and has
    // to run after the freshstate inside emitted. increment is 1 for up and 0 for down.
    struct Case { std::function<LvalueInfo()> desc; int16 increment; std::string text; };
    const Case cases[] = {
        {[] { return global(entry("c", Variable, Char), 0); }, 1, ins("LI", "R7, >0100") + ins("AB", "R7, @C")},
        {[] { return global(entry("c", Variable, Char), 0); }, 0, ins("LI", "R7, >FF00") + ins("AB", "R7, @C")},
        {[] { return global(entry("p", Pointer, Int), Int); }, 1, ins("INCT", "@P")},
        {[] { return global(entry("cp", Pointer, Char), Char); }, 0, ins("DEC", "@CP")},
        {[] { return global(entry("count", Variable, Int), 0); }, 1, ins("INC", "@COUNT")},
        {[] { return through(Char, 0); }, 1, ins("LI", "R7, >0100") + ins("AB", "R7, *R8")},
        {[] { return through(Char, Int); }, 0, ins("LI", "R7, >FF00") + ins("AB", "R7, *R8")},
        {[] { return through(Int, Int); }, 0, ins("DECT", "*R8")},
        {[] { return through(Int, Char); }, 1, ins("INC", "*R8")},
        {[] { return through(Int, 0); }, 0, ins("DEC", "*R8")},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        // A char is stepped by adding >0100 or >FF00, which is plus or minus one in the high byte
        // that AB uses. A pointer to int moves by 2 bytes, hence INCT and DECT; a pointer to char
        // and a plain int move by 1.
        const Case& c = cases[i];
        int16 test = -1;
        std::string text = emitted([&] {
            LvalueInfo desc = c.desc();
            needtest = 1;
            emitstep(c.increment, desc);
            test = needtest;
        }, Options{true, true, false});
        EXPECT_EQ(text, c.text) << "case " << i;
        // The step changes memory and not R8, so what was known about the status bits and R8 is
        // left as it was.
        EXPECT_EQ(test, 1) << "case " << i;
    }
    EXPECT_EQ(emitted([] {
        LvalueInfo desc = through(Char, 0);
        emitstep(1, desc);
    }, Options{false, false, false}), ins("LI", "7, >0100") + ins("AB", "7, *8"));
}

TEST(Emitter, PostfixStepThroughR8KeepsTheOldValue) {
    int16 test = -1;
    // R8 holds the address, so the old value waits in R9 until memory has been changed and only
    // then replaces the address. The last instruction sets the status bits from R8, and needtest
    // becomes 0.
    std::string text = emitted([&] {
        LvalueInfo desc = through(Char, 0);
        needtest = 1;
        emitpoststep(1, desc);
        test = needtest;
    });
    EXPECT_EQ(text, ins("MOVB", "*R8, R9") + ins("LI", "R7, >0100") + ins("AB", "R7, *R8") + ins("MOV", "R9, R8") +
                        ins("SRL", "R8, R8"));
    EXPECT_EQ(test, 0);
    text = emitted([&] {
        LvalueInfo desc = through(Int, Int);
        needtest = 1;
        emitpoststep(0, desc);
        test = needtest;
    }, Options{false, false, false});
    EXPECT_EQ(text, ins("MOV", "*8, 9") + ins("DECT", "*8") + ins("MOV", "9, 8"));
    EXPECT_EQ(test, 0);
}

// ---- Operator code of the expression levels -----------------------------------------------

TEST(Emitter, OperatorLinesInBothRegisterForms) {
    // The left operand is on the stack and the right one in R8. S yields right minus left, so NEG
    // has to follow. SZC clears the bits that are set in its source, so AND inverts the left
    // operand first. MPY leaves a double word in R8 and R9, and the low half is fetched from R9.
    struct Case { void (*emit)(); std::string withr, without; };
    const Case cases[] = {
        {emitor, ins("SOC", "*R14+, R8"), ins("SOC", "*14+, 8")},
        {emitxor, ins("XOR", "*R14+, R8"), ins("XOR", "*14+, 8")},
        {emitand, ins("INV", "*R14") + ins("SZC", "*R14+, R8"), ins("INV", "*14") + ins("SZC", "*14+, 8")},
        {emitmultiply, ins("MPY", "*R14+, R8") + ins("MOV", "R9, R8"), ins("MPY", "*14+, 8") + ins("MOV", "9, 8")},
        {emitsubtract, ins("S", "*R14+, R8") + ins("NEG", "R8"), ins("S", "*14+, 8") + ins("NEG", "8")},
        {emithalve, ins("SRA", "R8, 1"), ins("SRA", "8, 1")},
        {emitnegate, ins("NEG", "R8"), ins("NEG", "8")},
        {emitcomplement, ins("INV", "R8"), ins("INV", "8")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(emitted(c.emit, Options{true, true, false}), c.withr);
        EXPECT_EQ(emitted(c.emit, Options{false, true, false}), c.without);
    }
}

// Every emitter keeps the books of what it writes: the word it pushes or pops, and
// whether the status bits follow R8 afterwards.
TEST(Emitter, EachEmitterKeepsTheStackAndTheStatusBooks) {
    // The value set beforehand differs from the expected one where an emitter sets needtest
    // itself; where both are equal it has to leave it alone. stackdelta is counted in bytes: a
    // push is -2, a popped word 2. A call drops its 4 bytes of arguments, and an indirect call 2
    // more for the function's address.
    struct Case { const char* what; std::function<void()> emit; int16 needtestbefore, stackdelta, needtestafter; };
    const Case cases[] = {
        {"push", emitpush, 1, -2, 1},
        {"addpop", emitaddpop, 1, 2, 0},
        {"or", emitor, 1, 2, 0},
        {"xor", emitxor, 1, 2, 0},
        {"and", emitand, 1, 2, 0},
        {"multiply", emitmultiply, 1, 2, 0},
        {"subtract", emitsubtract, 1, 2, 0},
        {"halve", emithalve, 1, 0, 0},
        {"double", emitdouble, 1, 0, 0},
        {"clear", emitclear, 1, 0, 1},
        {"constant", [] { emitloadconst(5); }, 1, 0, 0},
        {"zero", [] { emitloadconst(0); }, 1, 0, 0},
        {"symbol", [] { emitloadsymbol("x"); }, 1, 0, 0},
        {"string", [] { emitloadstring(3, 2); }, 1, 0, 0},
        {"indirect byte", [] { emitloadindirect(Char); }, 1, 0, 0},
        {"no value", emitnovalue, 1, 0, 0},
        {"logical not", emitlogicalnot, 1, 0, 0},
        {"byte store", [] { emitstoreindirect(Char); }, 0, 2, 1},
        {"word store", [] { emitstoreindirect(Int); }, 1, 2, 0},
        {"call", [] { emitfunctioncall("f", 4); }, 0, 4, 1},
        {"indirect call", [] { emitindirectcall(4); }, 0, 6, 1},
        {"word element", [] { emitindexaddress(Int); }, 1, 2, 0},
        {"byte element", [] { emitindexaddress(Char); }, 1, 2, 0},
        {"unsigned compare", [] {
            // A pointee on the left operand makes this a comparison of pointers, which goes to a
            // run-time routine and still pops one word.
            LvalueInfo left{}, right{};
            left.pointee = Char;
            emitoperator(OpLt, left, right);
        }, 1, 2, 0},
        {"division", [] {
            LvalueInfo left{}, right{};
            emitoperator(OpDiv, left, right);
        }, 1, 2, 0},
        {"pointer difference", [] {
            // Both operands are pointers to int, so a halving follows the subtraction; it must not
            // disturb the count of one popped word.
            LvalueInfo left{}, right{};
            left.pointee = right.pointee = Int;
            emitoperator(OpSub, left, right);
        }, 1, 2, 0},
        {"target in R8", [] {
            // A target reached through R8 has its address pushed, since computing the value will
            // overwrite R8. The named target in the next case needs no such word.
            LvalueInfo target{};
            target.reftype = Int;
            savetarget(target);
        }, 1, -2, 1},
        {"named target", [] {
            LvalueInfo target{};
            savetarget(target);
        }, 1, 0, 1},
    };
    for (const Case& c : cases) {
        int16 off = 0, test = -1;
        emitted([&] {
            // Starting at -8 leaves room for the largest pop here, 6 bytes, without passing zero.
            stackoff = -8;
            needtest = c.needtestbefore;
            c.emit();
            off = stackoff;
            test = needtest;
        });
        EXPECT_EQ(off, -8 + c.stackdelta) << c.what;
        EXPECT_EQ(test, c.needtestafter) << c.what;
    }
}

TEST(Emitter, OperatorCodeOfTheExpressionLevels) {
    // pointeeafter is what the left descriptor holds once the operator is done: a pointer plus a
    // number is still a pointer, the difference of two pointers is a number.
    struct Case { OperatorCode code; int16 leftpointee, rightpointee; std::string text; int16 pointeeafter; };
    const Case cases[] = {
        {OpEq, Int, Int, ins("BL", "@C$EQ"), Int},
        {OpLe, 0, 0, ins("BL", "@C$LE"), 0},
        {OpLe, 0, Char, ins("BL", "@C$ULE"), 0},
        {OpGt, Int, 0, ins("BL", "@C$UGT"), Int},
        {OpAdd, Int, 0, ins("A", "R8, R8") + ins("A", "*R14+, R8"), Int},
        {OpAdd, Char, 0, ins("A", "*R14+, R8"), Char},
        {OpAdd, 0, Int, ins("A", "*R14+, R8"), 0},
        {OpSub, Int, 0, ins("A", "R8, R8") + ins("S", "*R14+, R8") + ins("NEG", "R8"), Int},
        {OpSub, Int, Int, ins("S", "*R14+, R8") + ins("NEG", "R8") + ins("SRA", "R8, 1"), 0},
        {OpSub, Char, Char, ins("S", "*R14+, R8") + ins("NEG", "R8"), 0},
        {OpRem, 0, 0, ins("BL", "@C$REM"), 0},
        {OpAsl, 0, 0, ins("BL", "@C$ASL"), 0},
    };
    // A pointee on either side selects the unsigned order routines, as pointers compare without a
    // sign; equality has one routine for both. A number added to or taken from a pointer to int is
    // doubled first, and the distance between two such pointers is halved, so 6 bytes apart gives
    // 3.
    for (const Case& c : cases) {
        LvalueInfo left{}, right{};
        left.pointee = c.leftpointee;
        right.pointee = c.rightpointee;
        EXPECT_EQ(emitted([&] { emitoperator(c.code, left, right); }), c.text) << c.code;
        EXPECT_EQ(left.pointee, c.pointeeafter) << c.code;
    }
}

TEST(Emitter, AConditionalJoinsTheStatusBooksOfItsBranches) {
    // The two branches meet at one label, and the code after it cannot tell which one ran. The
    // status bits can be relied on there only if both branches left them right, so one 1 is enough
    // to make the result 1.
    struct Case { int16 truebranch, falsebranch, joined; };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        int16 joined = -1;
        std::string text = emitted([&] {
            needtest = c.truebranch;
            // The result carries the first branch's needtest past the second branch, which
            // overwrites the global.
            int16 truetest = emitternaryelse(4, 5);
            needtest = c.falsebranch;
            emitternaryend(5, truetest);
            joined = needtest;
        });
        EXPECT_EQ(text, ins("B", "@C$5") + "C$4\nC$5\n");
        EXPECT_EQ(joined, c.joined) << c.truebranch << c.falsebranch;
    }
}

TEST(Emitter, ChainEndResultsAroundTheLabel) {
    // The two ways into the end of a chain need different values. Falling through gives 0 here,
    // and the JMP, 2 bytes long like the MOV behind its label, passes over the MOV. Jumping to the
    // label gives the content of R15 as the true value. With 0 as first argument the two values
    // change places.
    EXPECT_EQ(emitted([] { emitchainend(1, 5); }),
              "       S       R8, R8\n" + ins("JMP", "$ + 4") + "C$5\n       MOV     R15, R8\n");
    EXPECT_EQ(emitted([] { emitchainend(0, 9); }, Options{false, true, false}),
              "       MOV     15, 8\n" + ins("JMP", "$ + 4") + "C$9\n       S       8, 8\n");
}

TEST(Emitter, RowIndexOfASecondSubscript) {
    // The product of R8 and R7 is left in R7 and R8, low half in R8, so no move is needed. The LI
    // line has single blanks instead of padding, which is why its text is not built with ins.
    EXPECT_EQ(emitted([] { emitrowindex(4); }), "       LI R7,4\n" + ins("MPY", "R8, R7"));
    EXPECT_EQ(emitted([] { emitrowindex(-3); }, Options{false, true, false}), "       LI 7,-3\n" + ins("MPY", "8, 7"));
}

// ---- Directives ---------------------------------------------------------------------------

TEST(Emitter, PreambleAndEnd) {
    // The lines are fixed text: remarks are on here, and none is added to the external names.
    EXPECT_EQ(emitted(emitpreamble, Options{false, true, false}),
              "       REF  C$CIND,C$DIV,C$REM,C$ASR,C$ASL,C$EQ,C$NE\n"
              "       REF  C$LT,C$LE,C$GT,C$GE,C$ULT,C$ULE,C$UGT,C$UGE\n"
              "       REF  C$LNEG,C$SWCH,GETCHA,GETS,PUTCHA,PUTS,LOCATE\n"
              "       REF  POLL,TSCRN,EXIT,C$CALL\n");
    EXPECT_EQ(emitted(emitend), "       END\n");
}

TEST(Emitter, DirectiveLinesCarryNoRemark) {
    // Remarks are switched on for every line below, so a remark added to one of these directives
    // would show up as a difference.
    Options a{true, true, false};
    EXPECT_EQ(emitted([] { emitref("count"); }, a), ins("REF", "COUNT"));
    EXPECT_EQ(emitted([] { emitdef("my_fn"); }, a), ins("DEF", "MY#FN"));
    EXPECT_EQ(emitted(emitdefmain, a), "       DEF MAIN\n");
    EXPECT_EQ(emitted(emiteven, a), "       EVEN\n");
    EXPECT_EQ(emitted([] { emitbss(20); }, a), ins("BSS", "20"));
    EXPECT_EQ(emitted([] { emitstringref(7, 0); }, a), ins("DATA", "C$7"));
    // The offset into the string pool is written only when it is not zero.
    EXPECT_EQ(emitted([] { emitstringref(7, 2); }, a), ins("DATA", "C$7+2"));
    // An entry of the case table is the label to jump to, then the value it stands for; a single
    // zero word closes the table.
    EXPECT_EQ(emitted([] { emitcaseentry(12, -1); }, a), "       DATA    C$12,-1\n");
    EXPECT_EQ(emitted([] { emitcaseentry(14, 97); }, a), ins("DATA", "C$14,97"));
    EXPECT_EQ(emitted(emitcaseend, a), "       DATA    0\n");
}

TEST(Emitter, PoolLineOpensAfterALabel) {
    // The argument is the size of the elements, 1 for BYTE and 2 for DATA. The line is left open
    // for the values, and after a label the padding shrinks from 7 blanks to 4.
    EXPECT_EQ(emitted([] {
        writetext("C$3");
        emitpoolopen(1);
        writesigned(104);
        endline();
        emitpoolopen(2);
        writesigned(-1);
        endline();
    }), "C$3    BYTE    104\n       DATA    -1\n");
}

// ---- Paths through loadvalue -------------------------------------------------------------

TEST(Emitter, PostfixStepOfANamedGlobalLeavesNeedtestSet) {
    // MOV fetches the old value, but the INC after it sets the status bits from the new content of
    // x. They no longer describe R8, so needtest has to be 1.
    int16 test = -1;
    std::string text = emitted([&] {
        LvalueInfo desc = global(entry("x", Variable, Int), 0);
        emitpoststep(1, desc);
        test = needtest;
    });
    EXPECT_EQ(text, ins("MOV", "@X, R8") + ins("INC", "@X"));
    EXPECT_EQ(test, 1);
    text = emitted([&] {
        LvalueInfo desc = global(entry("c", Variable, Char), 0);
        emitpoststep(0, desc);
        // The jump acts on that: it writes ABS before testing. Without it the branch would be
        // decided by the decremented c and not by its old value.
        emitfalsejump(4);
    }, Options{false, false, false});
    EXPECT_EQ(text, ins("CLR", "8") + ins("MOVB", "@C, *10") + ins("LI", "7, >FF00") + ins("AB", "7, @C") +
                        ins("ABS", "8") + ins("JNE", "$ + 6") + ins("B", "@C$4"));
}

TEST(Emitter, TestJumpLoadsAnUnloadedOperandFirst) {
    // The 1 after the descriptor asks for the load. MOV sets the status bits from the loaded
    // value, so no ABS stands before the JEQ.
    std::string text = emitted([] {
        LvalueInfo desc = global(entry("a", Variable, Int), 0);
        emittestjump(desc, 1, 1, 5);
    });
    EXPECT_EQ(text, ins("MOV", "@A, R8") + ins("JEQ", "$ + 6") + ins("B", "@C$5"));
    // Here the operand counts as loaded and needtest is 0, so no load and no ABS are written. The
    // other 0 asks for the jump on zero, and JNE passes over the B.
    text = emitted([] {
        LvalueInfo desc = global(entry("a", Variable, Int), 0);
        emittestjump(desc, 0, 0, 5);
    });
    EXPECT_EQ(text, ins("JNE", "$ + 6") + ins("B", "@C$5"));
}
