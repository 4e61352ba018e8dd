// The kestrel-tms command as a process: its commands, streams and exit statuses.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    // Stays -1 until run() sets it, and is -1 again when the shell does not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

// Each test gets its own directory for its sources and for the stdin, stdout and stderr files of
// its runs, so tests do not meet each other's files.
class Cli : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/kestrel-tms-cli-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a command reads it.
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
        return dir_ + "/" + name;
    }

    std::string read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Outcome run(const std::string& args, const std::string& input = "") {
        // Written even when input is empty, so the program meets the end of the input and does not
        // wait at a terminal.
        write("stdin", input);
        // The cd lets sources go without a path, and messages then show bare names such as
        // bad.s:2. TMS_BINARY is looked up after the cd, so it cannot be relative to the directory
        // the tests start in. A second run overwrites stdout and stderr.
        std::string command = "cd '" + dir_ + "' && '" + TMS_BINARY + "' " + args + " <stdin >stdout 2>stderr";
        int raw = std::system(command.c_str());
        Outcome o;
        // system() returns a wait status, from which the exit code has to be taken before it can
        // be compared with 125 or 126.
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        o.out = read("stdout");
        o.err = read("stderr");
        return o;
    }

    std::string dir_;
};

// Echoes its input in upper case up to the end of the input, then exits with the count.
const char* kecho =
    "       DEF  START\n"
    "WS     BSS  32\n"
    "START  LWPI WS\n"
    "       CLR  R2\n"
    "NEXT   MOV  @>FFF2,R1\n"
    "       CI   R1,>FFFF\n"
    "       JEQ  DONE\n"
    "       INC  R2\n"
    "       CI   R1,'a'\n"
    "       JL   PUT\n"
    "       AI   R1,-32\n"
    "PUT    MOV  R1,@>FFF0\n"
    "       JMP  NEXT\n"
    "DONE   MOV  R2,@>FFF6\n"
    "       END\n";

TEST_F(Cli, RunUsesStandardInputAndOutputAndEndsWithTheProgramsStatus) {
    write("echo.s", kecho);
    Outcome o = run("run echo.s", "hello\n");
    EXPECT_EQ(o.out, "HELLO\n");
    EXPECT_EQ(o.err, "");
    // Six bytes, counting the newline. 'h' >68 less 32 is 'H' >48; the newline is below 'a', so JL
    // skips the AI.
    EXPECT_EQ(o.status, 6);
}

TEST_F(Cli, AsmReportsNothingForACleanFile) {
    write("echo.s", kecho);
    Outcome o = run("asm echo.s");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
}

TEST_F(Cli, FilesAreAssembledInTheOrderGiven) {
    write("a.s", "       DEF  START\n       REF  MAIN\nWS     BSS  32\nSTART  LWPI WS\n       BL   @MAIN\n"
                 "       MOV  R8,@>FFF6\n");
    write("b.s", "       DEF  MAIN\nMAIN   LI   R8,42\n       RT\n");
    Outcome o = run("run a.s b.s");
    // BL @MAIN reaches the other file, RT returns to a.s, and its MOV writes R8 as the status.
    EXPECT_EQ(o.status, 42);
    EXPECT_EQ(o.err, "");
}

TEST_F(Cli, AssemblyErrorsStopBeforeRunning) {
    write("bad.s", "       DEF  START\nSTART  MOV  @X,R1\n       MOV  R1,@>FFF0\n       JMP  $+300\nL      DATA 0\nL      DATA 1\n"
                   "       FOO  1\n");
    // The JMP stands at >0108: 300 more is >0234, which is 298 bytes from the next instruction at
    // >010A.
    Outcome o = run("run bad.s");
    EXPECT_EQ(o.status, 126);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err,
              "bad.s:2: undefined symbol X: START  MOV  @X,R1\n"
              "bad.s:4: jump out of range (>0234 is 298 bytes from the next instruction):        JMP  $+300\n"
              "bad.s:6: doubly defined symbol L: L      DATA 1\n"
              "bad.s:7: unknown mnemonic FOO:        FOO  1\n");
    EXPECT_EQ(run("asm bad.s").status, 126);
}

TEST_F(Cli, FaultsEndWithStatus125) {
    // MOVB takes the high byte of R1, >41 or 'A'. LI and MOVB fill >0100 to >0107, so the DATA
    // word is met as an instruction at >0108.
    write("illegal.s", "       DEF  START\nSTART  LI   R1,>4100\n       MOVB R1,@>FFF0\n       DATA 0\n");
    Outcome o = run("run illegal.s");
    EXPECT_EQ(o.status, 125);
    EXPECT_EQ(o.out, "A");  // what was written before the fault
    EXPECT_EQ(o.err, "kestrel-tms: illegal instruction >0000 at PC >0108\n");

    write("outside.s", "       DEF  START\nSTART  B    @>8000\n");
    o = run("run outside.s");
    EXPECT_EQ(o.status, 125);
    EXPECT_EQ(o.err, "kestrel-tms: execution outside the loaded image at PC >8000\n");

    write("loop.s", "       DEF  START\nSTART  JMP  START\n");
    o = run("run --limit 5000 loop.s");
    EXPECT_EQ(o.status, 125);
    EXPECT_EQ(o.err, "kestrel-tms: instruction limit of 5000 reached at PC >0100\n");
}

TEST_F(Cli, DefaultLimitIsTwoHundredMillion) {
    write("loop.s", "       DEF  START\nSTART  JMP  START\n");
    // Without --limit the loop runs to the default, so this test executes all 200 million
    // instructions.
    Outcome o = run("run loop.s");
    EXPECT_EQ(o.status, 125);
    EXPECT_EQ(o.err, "kestrel-tms: instruction limit of 200000000 reached at PC >0100\n");
}

TEST_F(Cli, TraceShowsEachInstructionBeforeItRuns) {
    write("loop.s", "       DEF  START\nSTART  LI   R1,5\n       JMP  START\n");
    // ST is still >0000 on the first line because LI has not run; its result 5, greater than 0,
    // then sets the two top bits, >C000. >10FD jumps back 3 words from >0106 to >0100. The limit
    // stops the run before a fourth line.
    Outcome o = run("run --trace --limit 3 loop.s");
    EXPECT_EQ(o.status, 125);
    EXPECT_EQ(o.err,
              "PC >0100  WP >0000  ST >0000  >0201  LI\n"
              "PC >0104  WP >0000  ST >C000  >10FD  JMP\n"
              "PC >0100  WP >0000  ST >C000  >0201  LI\n"
              "kestrel-tms: instruction limit of 3 reached at PC >0104\n");
}

// The counts worked by hand: LWPI 10, BL @MAIN 12 + 8, LI 12, MOVB @MSG,@>FFF0 14 + 8 + 8,
// RT (B *R11) 8 + 4, MOV R8,@>FFF6 14 + 8: 106 cycles in 6 instructions. The first file
// is the library: 12 bytes of instructions and the 32 of its BSS; the program's 12 bytes of
// instructions and the 1 of its TEXT.
TEST_F(Cli, StatsCountTheRunAndTheBytesOfProgramAndLibrary) {
    write("lib.s", "       DEF  START\n       REF  MAIN\nWS     BSS  32\nSTART  LWPI WS\n"
                   "       BL   @MAIN\n       MOV  R8,@>FFF6\n");
    write("prog.s", "       DEF  MAIN\nMAIN   LI   R8,42\n       MOVB @MSG,@>FFF0\n       RT\n"
                    "MSG    TEXT 'A'\n");
    Outcome o = run("run --stats lib.s prog.s");
    EXPECT_EQ(o.status, 42);
    EXPECT_EQ(o.out, "A");
    EXPECT_EQ(o.err,
              "stats instructions 6\n"
              "stats cycles 106\n"
              "stats program-code 12\n"
              "stats program-data 1\n"
              "stats library-code 12\n"
              "stats library-data 32\n");
    // The same run without the flag prints none of these lines.
    EXPECT_EQ(run("run lib.s prog.s").err, "");
}

// A single file is all program; the counts follow a fault's message.
TEST_F(Cli, StatsFollowAFaultAndCountOneFileAsTheProgram) {
    write("loop.s", "       DEF  START\nSTART  JMP  START\n       BYTE 1,2,3\n");
    // Seven taken jumps of 10 cycles give 70. The JMP is 2 bytes of code, and the three BYTE
    // values count as data.
    Outcome o = run("run --limit 7 --stats loop.s");
    EXPECT_EQ(o.status, 125);
    EXPECT_EQ(o.err,
              "kestrel-tms: instruction limit of 7 reached at PC >0100\n"
              "stats instructions 7\n"
              "stats cycles 70\n"
              "stats program-code 2\n"
              "stats program-data 3\n"
              "stats library-code 0\n"
              "stats library-data 0\n");
    EXPECT_EQ(run("asm --stats loop.s").status, 126);  // a flag of run only
}

// One report, at the first statement past the room, with the size and the room there is:
// 4 bytes of LI, then 33000 words of DATA and a JMP, 66006 bytes against >FFF0 - >0100.
TEST_F(Cli, AProgramTooLargeIsReportedOnce) {
    std::string text = "       DEF  START\nSTART  LI   R1,1\n";
    for (int i = 0; i < 33000; ++i) text += "       DATA " + std::to_string(i) + "\n";
    text += "L      JMP  L\n";
    write("big.s", text);
    Outcome o = run("run big.s");
    EXPECT_EQ(o.status, 126);
    // 4 + 2*32630 = 65264 bytes fit: the DATA of line 32633 is the first that does not
    EXPECT_EQ(o.err,
              "big.s:32633: the program does not fit below >FFF0 (it needs 66006 bytes from >0100, "
              "the room there is 65264):        DATA 32630\n");
}

TEST_F(Cli, RunNeedsADefdStart) {
    write("nostart.s", "START  RT\n");
    Outcome o = run("run nostart.s");
    EXPECT_EQ(o.status, 126);
    EXPECT_EQ(o.err, "kestrel-tms: no file DEFs START\n");
    // START is a label here but not DEF'd. The entry point is a need of run, so asm accepts the
    // same file.
    EXPECT_EQ(run("asm nostart.s").status, 0);
}

TEST_F(Cli, UsageAndUnreadableFiles) {
    // Usage errors share status 126 with assembly errors, apart from the 125 of faults; asking for
    // help succeeds with 0.
    EXPECT_EQ(run("").status, 126);
    EXPECT_EQ(run("frobnicate x.s").status, 126);
    EXPECT_EQ(run("run").status, 126);
    EXPECT_EQ(run("run --limit x a.s").status, 126);
    Outcome o = run("asm missing.s");
    EXPECT_EQ(o.status, 126);
    EXPECT_EQ(o.err, "kestrel-tms: cannot read missing.s\n");
    EXPECT_EQ(run("--help").status, 0);
}

}  // namespace
