// Located reports (-e): where a caret in the rewritten line stands in the raw source,
// the FILE:LINE:COLUMN lines on the console, and the replies that are no longer read.
#include <gtest/gtest.h>

#include "input/inputlocal.h"
#include "unit/inputtesting.h"

using namespace inputtesting;

namespace {

// file:line:column and the raw line, for the caret at an index of srcline.
std::string place(int index) {
    // The index counts from 0 as in srcline, while the column that comes back counts from 1.
    SourcePlace p = caretplace(static_cast<int16>(index));
    return std::string(p.file) + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + " " + p.text;
}

// Makes text the file main.c and the main input, and loads its first line.
void usemain(const std::string& text) {
    writefile("main.c", text);
    char name[] = "main.c";
    inunit = openunit(name, "r");
    // A failed assertion leaves only this helper, and the test that called it goes on.
    ASSERT_NE(inunit, 0);
    readsrcline();
}

// Goes on to the next line that reaches the parsers, obeying #define and #include.
void nextline() {
    // With the position at the end of the line, skipblanks has to load the next line to find
    // something that is not blank.
    srcpos = static_cast<int16>(std::strlen(srcline));
    skipblanks();
    while (!eofflag && (matchtext("#define") || matchtext("#includ"))) {
        bool define = matchtext("#define");
        // "#define" and "#includ" are both seven characters long, so one step serves for both. The
        // last e of "#include" is left for openinclude to deal with.
        srcpos += 7;
        if (define) definemacro();
        else openinclude();
        // The rest of the directive's line is given up. After an #include the next line loaded is
        // the first one of the included file.
        srcpos = static_cast<int16>(std::strlen(srcline));
        skipblanks();
    }
}

// Two fixed answers with the same form as isatty, so that a test need not run on a real terminal.
// The second says yes for descriptor 0 only.
int noterminal(int) { return 0; }
int terminal(int fd) { return fd == 0 ? 1 : 0; }

}  // namespace

// ---- From the rewritten line back to the raw one ------------------------------------------

TEST(CaretPlace, BlanksCommentsAndTabsAreMappedBack) {
    // columns of the raw line: 1 tab, 2 x, 3-4 blanks, 5 =, 6-7 blanks, 8 1, 9 ;, 10 blank,
    // 11-17 the comment, 18 blank, 19 y, 20 tab, 21 =, 22 2, 23 ;
    const char raw[] = "\tx  =  1; /* c */ y\t=2;";
    freshinput();
    usemain(std::string(raw) + "\n");
    // The comment goes without leaving a blank of its own. The blanks on either side of it,
    // columns 10 and 18, are not squeezed into one and stand at indexes 7 and 8.
    ASSERT_STREQ(srcline, " x = 1;  y =2;");
    struct Case { int index; int column; };
    // a squeezed blank stands for the last blank of its run
    const Case cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 5}, {4, 7}, {5, 8}, {7, 10},
                          {8, 18}, {9, 19}, {10, 20}, {11, 21}, {13, 23}};
    for (const Case& c : cases)
        EXPECT_EQ(place(c.index), "main.c:1:" + std::to_string(c.column) + " " + raw) << c.index;
}

TEST(CaretPlace, MacroTextStandsForTheNameAndACutWordKeepsItsColumns) {
    freshinput();
    usemain("x;\n#define LIMIT 100\nn = LIMIT+1;\ncounter1 = 2;\n");
    nextline();
    ASSERT_STREQ(srcline, "n = 100+1;");
    // The three digits of 100 have no columns of their own in the source, so each is placed at the
    // L of LIMIT in column 5. The plus sign after them goes on at column 10, behind the whole
    // name.
    for (int index : {4, 5, 6}) EXPECT_EQ(place(index), "main.c:3:5 n = LIMIT+1;") << index;
    EXPECT_EQ(place(7), "main.c:3:10 n = LIMIT+1;");
    EXPECT_EQ(place(8), "main.c:3:11 n = LIMIT+1;");
    nextline();
    ASSERT_STREQ(srcline, "counte = 2;");
    EXPECT_EQ(place(5), "main.c:4:6 counter1 = 2;");
    EXPECT_EQ(place(6), "main.c:4:9 counter1 = 2;");   // the two letters cut off are skipped
}

TEST(CaretPlace, LiteralsMapOneToOneAndAMissingQuoteStandsForTheOpeningOne) {
    freshinput();
    captureoutput();
    Console console;
    usemain("s = \"a\\\"b\";\nc = 'ab\n");
    ASSERT_STREQ(srcline, "s = \"a\\\"b\";");
    // The literal is copied with its backslash, and the escaped quote does not end it, so all
    // eleven characters have a column one above their index.
    for (int index = 0; index < 11; index++)
        EXPECT_EQ(place(index), "main.c:1:" + std::to_string(index + 1) + " s = \"a\\\"b\";") << index;
    nextline();
    ASSERT_STREQ(srcline, "c = 'ab'");
    EXPECT_EQ(place(6), "main.c:2:7 c = 'ab");
    // The closing quote at index 7 was added by the rewrite and is nowhere in the source. It is
    // placed at the opening quote in column 5, where the mistake began.
    EXPECT_EQ(place(7), "main.c:2:5 c = 'ab");
    console.text();
    capturedoutput();
}

TEST(CaretPlace, ACommentOverThreeLinesKeepsTheLinesTheTextCameFrom) {
    freshinput();
    usemain("a /* one\n two\n three */ b;\nnext\n");
    // One rewritten line is made from the first and the third raw line, so each character needs
    // its own line number and text, not just a column.
    ASSERT_STREQ(srcline, "a  b;");
    EXPECT_EQ(place(0), "main.c:1:1 a /* one");
    EXPECT_EQ(place(1), "main.c:1:2 a /* one");
    EXPECT_EQ(place(2), "main.c:3:10  three */ b;");
    EXPECT_EQ(place(3), "main.c:3:11  three */ b;");
    EXPECT_EQ(place(4), "main.c:3:12  three */ b;");
}

// Every line gives the rewrite one character: the 80 kept come from 80 lines.
TEST(CaretPlace, EightyLinesJoinedByCommentsEachKeepTheirOwnText) {
    freshinput();
    std::string source = "a/*\n";
    for (int line = 2; line < 90; line++) source += "*/" + std::string(1, static_cast<char>('a' + line % 26)) + "/*\n";
    source += "*/;\n";
    captureoutput();
    Console console;
    usemain(source);
    ASSERT_EQ(std::strlen(srcline), 80u);
    EXPECT_EQ(place(0), "main.c:1:1 a/*");
    for (int index = 1; index < 80; index++) {
        std::string text = "*/" + std::string(1, static_cast<char>('a' + (index + 1) % 26)) + "/*";
        EXPECT_EQ(place(index), "main.c:" + std::to_string(index + 1) + ":3 " + text) << index;
    }
    EXPECT_NE(console.text().find("Input line is too long."), std::string::npos);
    capturedoutput();
}

TEST(CaretPlace, IncludeFilesCountTheirOwnLinesAndTheMainInputGoesOn) {
    freshinput();
    writefile("inc.h", "\n\ta;\nb;\n");
    usemain("x;\n#include \"inc.h\"\ny;\n");
    EXPECT_EQ(place(0), "main.c:1:1 x;");
    nextline();
    ASSERT_STREQ(srcline, " a;");
    EXPECT_EQ(place(0), "inc.h:2:1 \ta;");
    EXPECT_EQ(place(1), "inc.h:2:2 \ta;");
    nextline();
    EXPECT_EQ(place(0), "inc.h:3:1 b;");
    nextline();
    EXPECT_EQ(place(1), "main.c:3:2 y;");
    nextline();
    ASSERT_EQ(eofflag, 1);
    EXPECT_EQ(place(0), "main.c:3:3 y;");   // the end of the input: just after the last line
}

TEST(CaretPlace, TheStandardInputIsNamedStdin) {
    freshinput();
    replies("first;\n  second;\n");
    // Slot 0 is no open unit; as the main input it means the standard input.
    inunit = 0;
    readsrcline();
    EXPECT_EQ(place(0), "<stdin>:1:1 first;");
    nextline();
    // The two leading blanks are squeezed to one, so index 2 is the e of "second", which stands in
    // column 4 of the raw line.
    EXPECT_EQ(place(2), "<stdin>:2:4   second;");
}

TEST(CaretPlace, ALineReportedBeforeItsRewriteIsPlacedAsItStands) {
    freshinput();
    captureoutput();
    optlocated = 1;
    Console console;
    usemain("x;\n  #endif junk\n");
    nextline();
    // Both leading blanks are still in the first report, so the line had not been rewritten yet.
    // The caret is under the f of #endif, the eighth character, and the column is simply 8.
    EXPECT_EQ(console.text(), "\n!! Error : Missing matching #if directive.\n  #endif junk\n       ^"
                              "\nmain.c:2:8: error: Missing matching #if directive.\n  #endif junk\n       ^");
    capturedoutput();
}

// ---- The report -----------------------------------------------------------------------------

TEST(LocatedReport, FollowsTheReportWithTheRawLineAndReadsNoReply) {
    freshinput();
    replies("q\ny\n");
    optlocated = 1;
    usemain("\tx  = 1;\n");
    // Position 4 is the equals sign of " x = 1;", which stands in column 5 of the raw line because
    // two blanks come before it there.
    srcpos = 4;
    captureoutput();
    Console console;
    reporterror("Invalid expression.");
    // The second caret line repeats the tab of the raw line and then has three blanks. The caret
    // so stands under the equals sign whatever the tab width of the console.
    EXPECT_EQ(console.text(), "\n!! Error : Invalid expression.\n x = 1;\n   ^"
                              "\nmain.c:1:5: error: Invalid expression.\n\tx  = 1;\n\t   ^");
    // The located lines go to the console only; the boxed copy is the same as without the option.
    EXPECT_EQ(capturedoutput(), " ************************************ \n!! Error : Invalid expression.\n x = 1;\n"
                                "   ^\n ************************************ \n");
    EXPECT_EQ(nerrors, 1);
    char reply[8];
    ASSERT_NE(std::fgets(reply, sizeof reply, stdin), nullptr);
    EXPECT_STREQ(reply, "q\n");   // still unread: the run went on without asking
}

TEST(LocatedReport, AReportBeforeAnyLineIsReadNamesTheMainInputAtLineZero) {
    freshinput();
    optlocated = 1;
    writefile("main.c", "x;\n");
    char name[] = "main.c";
    // The file is open but nothing has been read, so its name is known while the line is 0, the
    // text is empty and the column falls back to 1.
    inunit = openunit(name, "r");
    captureoutput();
    Console console;
    reporterror("Error writing to output file.");
    EXPECT_EQ(console.text(), "\n!! Error : Error writing to output file.\n\n^"
                              "\nmain.c:0:1: error: Error writing to output file.\n\n^");
    capturedoutput();
}

// ---- The prompt -------------------------------------------------------------------------------

TEST(ReplyPrompt, OnlyATerminalIsToldWhatTheRepliesDo) {
    struct Case { TerminalCheck check; int16 located; const char* tail; };
    // Each tail is the end of the console text. The third case has a terminal but also located
    // reports, which read no reply, so there is nothing to prompt for.
    const Case cases[] = {
        {terminal, 0, "^\nEnter goes on, q quits: "},
        {noterminal, 0, "^"},
        {terminal, 1, "\nmain.c:1:1: error: Invalid expression.\nz;\n^"},
    };
    for (const Case& c : cases) {
        freshinput();
        replies("\n");
        optlocated = c.located;
        setterminalcheck(c.check);
        usemain("z;\n");
        captureoutput();
        Console console;
        reporterror("Invalid expression.");
        // The check is set back before the assertions, because a failed ASSERT_GE would leave the
        // test early and the fixed answer would stay for the tests after it.
        setterminalcheck(nullptr);
        std::string text = console.text();
        std::string tail = c.tail;
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.located;
        EXPECT_EQ(text.find("Enter goes on") != std::string::npos, c.check == terminal && !c.located);
        capturedoutput();
    }
}

TEST(ReplyPrompt, TheTerminalCheckIsIsattyOfTheStandardInput) {
    freshinput();   // standard input is /dev/null
    EXPECT_EQ(inputisterminal(), 0);
    setterminalcheck(terminal);
    EXPECT_EQ(inputisterminal(), 1);
    // A null pointer brings back the isatty check, which says no again for /dev/null.
    setterminalcheck(nullptr);
    EXPECT_EQ(inputisterminal(), 0);
}
