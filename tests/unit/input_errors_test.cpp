// Error reports: console text, the boxed copy, the latch, the count, the
// replies and the two ways the run ends here.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "unit/inputtesting.h"

using namespace inputtesting;

namespace {

const char box[] = " ************************************ \n";

// Gives the box the output is expected to hold. The tests pass blanks as srcpos minus one: srcpos
// 5 gives 4 blanks and srcpos 4 gives 3, while positions 0 and 1 both give 0.
std::string boxed(const char* message, const char* line, int blanks) {
    return std::string(box) + "!! Error : " + message + "\n" + line + "\n" + std::string(blanks, ' ') + "^\n" + box;
}

}  // namespace

TEST(ReportError, ShowsTheLineWithACaretOnTheConsoleAndBoxedInTheOutput) {
    freshinput();
    setline("x = 1 +;");
    srcpos = 5;
    captureoutput();
    Console console;
    reporterror("Missing semicolon ';'.");
    // The console text stops right at the caret, without the newline that the boxed copy has
    // there. Whatever is printed next therefore follows the caret on the same line.
    EXPECT_EQ(console.text(), "\n!! Error : Missing semicolon ';'.\nx = 1 +;\n    ^");
    EXPECT_EQ(capturedoutput(), boxed("Missing semicolon ';'.", "x = 1 +;", 4));
    EXPECT_EQ(nerrors, 1);
    EXPECT_EQ(errlatch, 1);
    EXPECT_EQ(srcpos, 5);
}

TEST(ReportError, TheCaretStandsInTheFirstColumnAtPositionsZeroAndOne) {
    // Position 0 would give -1 blanks by the usual rule, so it has to be held at 0 like position
    // 1.
    for (int16 pos : {0, 1}) {
        freshinput();
        setline("abc");
        srcpos = pos;
        captureoutput();
        Console console;
        reporterror("Invalid expression.");
        EXPECT_EQ(console.text(), "\n!! Error : Invalid expression.\nabc\n^");
        EXPECT_EQ(capturedoutput(), boxed("Invalid expression.", "abc", 0));
    }
}

TEST(ReportError, OneReportPerStatementUntilTheLatchIsCleared) {
    freshinput();
    setline("a b");
    captureoutput();
    Console console;
    reporterror("First.");
    // The latch is still 1 from the first report, so this call must leave no text, no box and no
    // count behind.
    reporterror("Second.");
    EXPECT_EQ(nerrors, 1);
    errlatch = 0;   // a ";" ended the statement
    reporterror("Third.");
    EXPECT_EQ(nerrors, 2);
    EXPECT_EQ(console.text(), "\n!! Error : First.\na b\n^\n!! Error : Third.\na b\n^");
    EXPECT_EQ(capturedoutput(), boxed("First.", "a b", 0) + boxed("Third.", "a b", 0));
}

TEST(ReportError, QuitNotConfirmedGoesOnWithTheSameLineAndPosition) {
    // Each string holds the reply to the report, then the answer to the quit question, then a line
    // to spare. An empty answer counts as the n shown in the brackets.
    for (const char* answers : {"q\nn\nnext\n", "Q\n\nnext\n", "quit\nNo\n"}) {
        freshinput();
        replies(answers);
        setline("int x");
        srcpos = 3;
        captureoutput();
        Console console;
        reporterror("Missing semicolon ';'.");
        EXPECT_EQ(console.text(), "\n!! Error : Missing semicolon ';'.\nint x\n  ^Really quit? [n] ") << answers;
        EXPECT_EQ(srcpos, 3);
        // The replies are read while the statement is still being parsed, so they must not be read
        // into srcline.
        EXPECT_STREQ(srcline, "int x");
        EXPECT_EQ(nerrors, 1);
        capturedoutput();
    }
}

TEST(ReportError, AReplyOtherThanQGoesOnWithoutAQuestion) {
    freshinput();
    replies("go on\n");
    setline("x");
    captureoutput();
    Console console;
    reporterror("Invalid expression.");
    // The text ends at the caret: a reply beginning with g does not bring up the quit question.
    EXPECT_EQ(console.text(), "\n!! Error : Invalid expression.\nx\n^");
    capturedoutput();
}

TEST(ReportError, QuitConfirmedEndsTheRunWithStatusOne) {
    freshinput();
    replies("q\nY\n");
    std::string path = std::string(scratchdir()) + "/quit.s";
    // The statement runs in a child process, so what it does to outunit and nerrors is not seen
    // here. Only its exit status, its console text and the file it leaves can be checked.
    EXPECT_EXIT(
        {
            char name[128];
            std::snprintf(name, sizeof name, "%s", path.c_str());
            outunit = openunit(name, "w");
            setline("y = ;");
            srcpos = 4;
            reporterror("Invalid expression.");
        },
        testing::ExitedWithCode(1), "Really quit\\? \\[n\\] $");
    // The abort line comes after the box, and both are in the file, so the output was flushed
    // before the exit.
    EXPECT_EQ(readfile(path), boxed("Invalid expression.", "y = ;", 3) + "        Compilation aborted by user. \n");
}

TEST(ReportError, TheFortyFirstReportIsShownAndEndsTheRunWithoutAReply) {
    freshinput();
    // These replies would confirm a quit if they were read. The abort line would then follow the
    // box in the file, and the comparison after the run would fail.
    replies("q\ny\n");
    std::string path = std::string(scratchdir()) + "/many.s";
    // The count is preset to 40, so this one report makes it 41 and passes the limit. The report
    // is still written in full before the closing message.
    EXPECT_EXIT(
        {
            char name[128];
            std::snprintf(name, sizeof name, "%s", path.c_str());
            outunit = openunit(name, "w");
            setline("z");
            nerrors = 40;
            reporterror("Invalid expression.");
        },
        testing::ExitedWithCode(1), "\n!! Error : Invalid expression.\nz\n\\^\n>40 errors\n$");
    EXPECT_EQ(readfile(path), boxed("Invalid expression.", "z", 0));
}

TEST(ReportError, TheFortiethReportStillWaitsForAReply) {
    freshinput();
    replies("\n");
    setline("z");
    // One report takes the count from 39 to 40, the highest value that lets the run go on. A limit
    // tested one too early would end the whole test program here.
    nerrors = 39;
    captureoutput();
    reporterror("Invalid expression.");
    EXPECT_EQ(nerrors, 40);
    capturedoutput();
}

// A failed close at the end of the run is a failed write: the console gets the report,
// and the run ends at once, with no boxed copy and no reply asked for (the "q" would
// otherwise bring the quit question).
TEST(ReportError, AFailedCloseOfTheOutputEndsTheRunLikeAFailedWrite) {
    freshinput();
    replies("q\ny\n");
    std::string path = std::string(scratchdir()) + "/closed.s";
    // No source line has been loaded, so the pattern has an empty line and a caret in the first
    // column. It is anchored at both ends, so a second report or a quit question would not match.
    EXPECT_EXIT(
        {
            char name[128];
            std::snprintf(name, sizeof name, "%s", path.c_str());
            outunit = openunit(name, "w");
            close(fileno(unitstream(outunit)));   // nothing is buffered: only the close fails
            closeoutput();
        },
        testing::ExitedWithCode(1), "^\n!! Error : Error writing to output file\\.\n\n\\^$");
    EXPECT_EQ(readfile(path), "");
}

// The output cannot take the report's boxed copy either: the message reaches the
// console once, and the run ends without a reply.
TEST(ReportError, AFailedWriteIsNamedThoughTheStatementHasHadAReport) {
    // With the latch at 1 an ordinary report would be dropped; a failed write has to get through
    // all the same.
    for (int16 latch : {0, 1}) {
        freshinput();
        replies("q\ny\n");
        // On Linux /dev/full can be opened for writing, but each write to it fails for lack of
        // space. The slot is therefore valid and the error comes only from writing.
        EXPECT_EXIT(
            {
                char name[] = "/dev/full";
                outunit = openunit(name, "w");
                setline("x = 1 +;");
                srcpos = 5;
                errlatch = latch;
                writetext("       MOV     8, @X");
                endline();
            },
            testing::ExitedWithCode(1), "^\n!! Error : Error writing to output file\\.\nx = 1 \\+;\n    \\^$")
            << latch;
    }
}

TEST(ConfirmQuit, OnlyAReplyBeginningWithYConfirms) {
    struct Case { const char* reply; int16 result; };
    // The first character alone decides, in either case: a blank before the y gives 0, and so does
    // the end of the input, which the empty string stands for.
    const Case cases[] = {{"y\n", 1}, {"Yes\n", 1}, {"n\n", 0}, {"\n", 0}, {"", 0}, {" y\n", 0}};
    for (const Case& c : cases) {
        freshinput();
        replies(c.reply);
        setline("kept");
        Console console;
        EXPECT_EQ(confirmquit(), c.result) << c.reply;
        EXPECT_EQ(console.text(), "Really quit? [n] ");
        EXPECT_STREQ(srcline, "kept");
    }
}

TEST(ConfirmQuit, AReplyLongerThan79CharactersIsReadInPieces) {
    freshinput();
    // The first call takes the 79 n's and returns 0. The y is left in the input, so the second
    // call begins with it and returns 1.
    replies(std::string(79, 'n') + "y\n");
    Console console;
    EXPECT_EQ(confirmquit(), 0);
    EXPECT_EQ(confirmquit(), 1);
}
