// The preprocessor: the line rewrite, macros, conditional directives,
// include files and #asm blocks.
#include <gtest/gtest.h>

#include "unit/inputtesting.h"

using namespace inputtesting;
using Lines = std::vector<std::string>;

namespace {

// A text of one-letter words: a rewrite keeps it as it is.
std::string pattern(char letter, size_t length) {
    // Letters fall on even positions and '+' on odd ones: pattern('t', 4) gives "t+t+". No word
    // reaches the six-character cut, and a macro with a longer name finds nothing here to replace.
    std::string text;
    while (text.size() < length) text += text.size() % 2 == 0 ? letter : '+';
    return text;
}

// The first line of a source, as the parsers see it.
std::string rewritten(const std::string& source) {
    usesource(source);
    return srcline;
}

// A report's console text: the message, the line shown and the caret.
std::string reporttext(const char* message, const std::string& line, int blanks) {
    // The text starts with a line feed and ends at the caret without one, so the texts of two
    // reports can simply be joined with +. The caret stands under offset blanks, counted from 0.
    return std::string("\n!! Error : ") + message + "\n" + line + "\n" + std::string(blanks, ' ') + "^";
}

}  // namespace

// ---- The rewrite -------------------------------------------------------------------

TEST(Rewrite, CollapsesWhiteSpaceCutsWordsAndKeepsLiterals) {
    // Words are cut to six characters, numbers too, while quoted text is left alone. "#include"
    // therefore reaches the parsers as "#includ", the spelling that takenlines looks for.
    struct Case { const char* raw; const char* line; };
    const Case cases[] = {
        {"\t  int   x ;", " int x ;"},
        {"s = \"a   b\";", "s = \"a   b\";"},
        {"c = '  ';", "c = '  ';"},
        {"counter1 = counter2;", "counte = counte;"},
        {"#include \"file.h\"", "#includ \"file.h\""},
        {"x = 12345678;", "x = 123456;"},
        {"p = \"/* no comment */\";", "p = \"/* no comment */\";"},
        {"q = \"a\\\"  b\\\\\" + '\\'' + '\\\\';", "q = \"a\\\"  b\\\\\" + '\\'' + '\\\\';"},
        {"a/* comment */b", "ab"},
        {"x = a / b;", "x = a / b;"},
        {"", ""},
    };
    for (const Case& c : cases) {
        freshinput();
        EXPECT_EQ(rewritten(c.raw), c.line) << c.raw;
        EXPECT_EQ(srcpos, 0);
    }
}

TEST(Rewrite, ACommentOverThreeLinesJoinsTheFirstAndTheThird) {
    freshinput();
    optctext = 1;
    captureoutput();
    EXPECT_EQ(rewritten("a = 1 /* x\n middle \n y */ + 2;\nnext\n"), "a = 1  + 2;");
    EXPECT_EQ(nlines, 3);
    // every line of the comment is counted and copied as it was read
    EXPECT_EQ(capturedoutput(), "*a = 1 /* x\n* middle \n* y */ + 2;\n");
}

TEST(Rewrite, AnUnclosedCommentEndsSilentlyAtTheEndOfTheInput) {
    freshinput();
    EXPECT_EQ(rewritten("x /* never\nends\n"), "x ");
    EXPECT_EQ(eofflag, 1);
    EXPECT_EQ(nerrors, 0);
}

TEST(Rewrite, AnUnclosedDoubleQuoteIsReportedAndClosed) {
    freshinput();
    // A report goes to the output as well as to the console. The capture takes up the output copy,
    // and the call of capturedoutput at the end drops it unread.
    captureoutput();
    Console console;
    EXPECT_EQ(rewritten("s = \"abc"), "s = \"abc\"");
    EXPECT_EQ(console.text(), reporttext("Missing closing double quote '\"'.", "s = \"abc", 7));
    EXPECT_EQ(nerrors, 1);
    capturedoutput();
}

// An escaped quote stays inside its literal; so does a blank after a backslash.
TEST(Rewrite, ABackslashAndTheCharacterAfterItAreCopiedAsAPair) {
    struct Case { const char* raw; const char* line; };
    const Case cases[] = {
        {"c = '\\'';", "c = '\\'';"},
        {"puts(\"say \\\"hi\\\"\");", "puts(\"say \\\"hi\\\"\");"},
        {"s = \"\\\\\";  t = '\\\\';", "s = \"\\\\\"; t = '\\\\';"},   // the pair ends before the quote
        {"s = \"\\\"'\\  /* x */\";", "s = \"\\\"'\\  /* x */\";"},
        {"c = '\\\"';  d = \"'\";", "c = '\\\"'; d = \"'\";"},
    };
    for (const Case& c : cases) {
        freshinput();
        EXPECT_EQ(rewritten(c.raw), c.line) << c.raw;
        EXPECT_EQ(nerrors, 0) << c.raw;
    }
}

// A backslash that ends the line protects nothing: the literal is closed as any other
// left open.
TEST(Rewrite, ABackslashAtTheEndOfTheLineLeavesTheLiteralOpen) {
    struct Case { const char* raw; const char* line; const char* message; };
    const Case cases[] = {
        {"s = \"ab\\", "s = \"ab\\\"", "Missing closing double quote '\"'."},
        {"c = '\\", "c = '\\'", "Missing closing single quote \"'\"."},
        {"c = '\\'", "c = '\\''", "Missing closing single quote \"'\"."},
    };
    for (const Case& c : cases) {
        freshinput();
        captureoutput();
        Console console;
        EXPECT_EQ(rewritten(c.raw), c.line) << c.raw;
        EXPECT_EQ(console.text(), reporttext(c.message, c.raw, static_cast<int>(strlen(c.raw)) - 1));
        capturedoutput();
    }
}

TEST(Rewrite, OneReportPerLineAndTheNextLineIsReportedAgain) {
    freshinput();
    captureoutput();
    usesource("a = \"x\nb = 'y\n");
    EXPECT_EQ(nerrors, 1);
    // usesource has reported line one already. This skipblanks finds a character to stop at and
    // reads nothing, so no second report comes; once srcpos is moved to the end, the next call
    // reads line two, and its open quote is reported anew.
    skipblanks();
    srcpos = static_cast<int16>(strlen(srcline));
    skipblanks();
    EXPECT_EQ(nerrors, 2);
    capturedoutput();
}

TEST(Rewrite, ALineOf78CharactersPassesAndOneOf79IsTooLong) {
    freshinput();
    std::string line78 = "\"" + std::string(76, 'x') + "\"";
    EXPECT_EQ(rewritten(line78), line78);
    EXPECT_EQ(nerrors, 0);

    freshinput();
    captureoutput();
    Console console;
    std::string line79 = "\"" + std::string(77, 'x') + "\"";
    EXPECT_EQ(rewritten(line79), line79);
    EXPECT_EQ(console.text(), reporttext("Input line is too long.", line79, 78));
    capturedoutput();
}

// The limit is on the rewritten line: a raw line of up to 255 characters passes
// when its blanks and comments squeeze it below 79.
TEST(Rewrite, ALongRawLineIsRewrittenWhole) {
    freshinput();
    // a cut after 79 characters would fall inside the "&&" and inside the "*/"
    std::string indent(71, '\t');
    std::string comment = "/* " + std::string(74, 'c') + " */";
    EXPECT_EQ(takenlines(indent + "if (xx && yy)  " + std::string(100, ' ') + "zz = 1;\n" + comment + "x;\n"),
              (Lines{" if (xx && yy) zz = 1;", "x;"}));
    // Two source lines give 3, because the read that meets the end of the input is counted as
    // well.
    EXPECT_EQ(nlines, 3);
    EXPECT_EQ(nerrors, 0);
}

TEST(Rewrite, ALineLongerThan255IsReportedOnceThoughItsRewriteIsTooLongToo) {
    freshinput();
    captureoutput();
    Console console;
    // The raw line has 257 characters. The report shows the first 255, with the caret at offset
    // 254, and the parsers get 80; both limits are passed, but one line gives one report.
    std::string text = pattern('v', 255);
    EXPECT_EQ(takenlines(text + "+w\nnext\n"), (Lines{text.substr(0, 80), "next"}));
    EXPECT_EQ(console.text(), reporttext("Input line is too long.", text, 254));
    EXPECT_EQ(nerrors, 1);
    capturedoutput();
}

TEST(Rewrite, ALineLongerThan80AfterMacrosKeepsItsFirst80Characters) {
    freshinput();
    captureoutput();
    Console console;
    std::string text = pattern('L', 60);
    Lines lines = takenlines("#define LONG " + text + "\nLONG LONG\n");
    ASSERT_EQ(lines.size(), 1u);
    // Two texts of 60 and the blank between them make 121 characters; the cut leaves the first
    // text, the blank and 19 characters of the second. The report still shows the line as it was
    // before replacement.
    EXPECT_EQ(lines[0], (text + " " + text).substr(0, 80));
    EXPECT_EQ(console.text(), reporttext("Input line is too long.", "LONG LONG", 8));
    capturedoutput();
}

// ---- Macros ------------------------------------------------------------------------

TEST(Macros, ANameIsReplacedByItsTextFixedWhenItWasDefined) {
    freshinput();
    // The line "#define M N" is itself rewritten before it is carried out, so M is stored with the
    // text 5, not N.
    EXPECT_EQ(takenlines("#define N 5\nx = N;\n#define M N\ny = M;\n"), (Lines{"x = 5;", "y = 5;"}));
    EXPECT_STREQ(lookupmacro("M"), "5");
}

TEST(Macros, AnInsertedTextIsNotLookedAtAgain) {
    freshinput();
    // A is defined while B is still unknown, so its text stays "B". In the last line that inserted
    // B is left alone, while the B written in the source becomes 3.
    EXPECT_EQ(takenlines("#define A B\n#define B 3\nz = A + B;\n"), (Lines{"z = B + 3;"}));
    EXPECT_STREQ(lookupmacro("A"), "B");
}

TEST(Macros, TheTextIsTheRewrittenRestOfTheLine) {
    freshinput();
    takenlines("#define T   1   \n#define E\n#define C 1 /* one */ + 2\n#define\nQ 7\n");
    EXPECT_STREQ(lookupmacro("T"), "1 ");
    EXPECT_STREQ(lookupmacro("E"), "");
    EXPECT_STREQ(lookupmacro("C"), "1  + 2");
    EXPECT_STREQ(lookupmacro("Q"), "7");   // the name is taken from the next line
    EXPECT_EQ(nerrors, 0);
}

TEST(Macros, ASecondDefinitionIsRewrittenAndReportedAsIllegal) {
    freshinput();
    captureoutput();
    Console console;
    // The rewrite has turned the second definition into "#define 5 6" before a name is looked for,
    // and 5 cannot start one. The first entry is left as it was: "N", a zero, "5", a zero, 4
    // bytes.
    EXPECT_EQ(takenlines("#define N 5\n#define N 6\nN\n"), (Lines{"5"}));
    EXPECT_EQ(console.text(), reporttext("Illegal identifier name.", "#define 5 6", 7));
    EXPECT_EQ(macroend, 4);
    EXPECT_EQ(nerrors, 1);
    capturedoutput();
}

TEST(Macros, ABadDefinitionDropsTheLineThatIsCurrentAfterTheSkip) {
    freshinput();
    captureoutput();
    // the skip after "+" runs to the end of the line and reads on: "lost" goes too
    EXPECT_EQ(takenlines("#define +\nlost\nkept\n"), (Lines{"kept"}));
    EXPECT_EQ(nerrors, 1);
    EXPECT_EQ(macroend, 0);
    capturedoutput();
}

TEST(Macros, LookupComparesAtMostSixCharactersOfWholeNames) {
    freshinput();
    EXPECT_EQ(lookupmacro("N"), nullptr);   // an empty table
    takenlines("#define abc 1\n#define abcdef 2\n");
    EXPECT_STREQ(lookupmacro("abc"), "1");
    EXPECT_STREQ(lookupmacro("abcdef"), "2");
    EXPECT_EQ(lookupmacro("ab"), nullptr);
    EXPECT_EQ(lookupmacro("abcd"), nullptr);
    EXPECT_EQ(lookupmacro("abcdefg"), nullptr);   // seven characters never match
    // The '+' ends the name, so the argument may point into running text and needs no zero right
    // after the name.
    EXPECT_STREQ(lookupmacro("abc+"), "1");
}

TEST(Macros, AWordJoinedByACommentIsLongerThanSixAndItsEntryKeepsSix) {
    freshinput();
    // The cut works on the parts, "ab" and "cdefgh", neither longer than six; removing the comment
    // then joins them to eight characters. The plain word abcdefgh in the next line is cut to
    // abcdef and finds the entry.
    EXPECT_EQ(takenlines("#define ab/**/cdefgh 1\nx = abcdefgh;\n"), (Lines{"x = 1;"}));
    EXPECT_EQ(macroend, 9);   // "abcdef", a zero, "1", a zero
    EXPECT_EQ(lookupmacro("abcdefgh"), nullptr);
}

TEST(Macros, DigitsFirstWordsAreNeverLookedUp) {
    freshinput();
    std::memcpy(macrotab, "9a\0X\0", 5);   // an entry no definition could make
    // macroend has to cover the planted bytes, or the lookup would miss the entry for another
    // reason and the test would prove nothing.
    macroend = 5;
    EXPECT_EQ(rewritten("9a"), "9a");
}

namespace {

// A further main input, read as the first was (its end not yet met).
void moresource(const std::string& source) {
    // takenlines stops as soon as eofflag is set, and the previous text left it at 1. Without a
    // freshinput the macro table and nerrors carry over from call to call, which the capacity
    // tests rely on.
    eofflag = 0;
    takenlines(source);
}

// Fills macrotab with 39 entries of 25 bytes: macroend 975.
void fill975() {
    std::string source;
    // i runs from 10 to 48, so the names keep three characters: 3 + 1 for a name and its zero, 20
    // + 1 for its text, 25 bytes times 39.
    for (int i = 10; i < 49; i++) source += "#define P" + std::to_string(i) + " " + pattern('t', 20) + "\n";
    takenlines(source);
    ASSERT_EQ(macroend, 975);
    ASSERT_EQ(nerrors, 0);
}

}  // namespace

TEST(MacroTable, ReachingTheLastByteIsReportedAndANameEndingOnItHasAnEmptyText) {
    freshinput();
    captureoutput();
    fill975();
    Console console;
    moresource("#define Q " + pattern('q', 19) + "\n");   // 22 bytes: up to 997
    EXPECT_EQ(macroend, 997);
    EXPECT_EQ(nerrors, 0);
    // "R" and "S" take bytes 997 and 998. Byte 999 stays a zero that ends whatever was cut, so
    // neither the "T" nor the text finds room.
    moresource("#define RST 9\n");
    EXPECT_EQ(macroend, 999);
    EXPECT_EQ(nerrors, 1);
    EXPECT_EQ(macrotab[999], 0);
    // the name was cut to "RS", which ends where the table ends: it has no text
    EXPECT_STREQ(lookupmacro("RS"), "");
    EXPECT_EQ(lookupmacro("RST"), nullptr);
    moresource("#define Z 1\n");
    EXPECT_EQ(nerrors, 2);
    EXPECT_EQ(macroend, 999);
    EXPECT_EQ(lookupmacro("Z"), nullptr);
    EXPECT_STREQ(lookupmacro("Q"), pattern('q', 19).c_str());
    EXPECT_EQ(console.text(), reporttext("Compiler table overflow.", "#define RST 9", 12) +
                                  reporttext("Compiler table overflow.", "#define Z 1", 10));
    capturedoutput();
}

TEST(MacroTable, ATextThatRunsPastTheEndIsCutShort) {
    freshinput();
    captureoutput();
    fill975();
    // The name and its zero take bytes 975 and 976. Of the 40 characters 22 fit and 18 are
    // dropped, with a single report.
    moresource("#define Q " + pattern('q', 40) + "\n");
    EXPECT_EQ(macroend, 999);
    EXPECT_EQ(nerrors, 1);
    EXPECT_STREQ(lookupmacro("Q"), pattern('q', 22).c_str());   // bytes 977 to 998
    capturedoutput();
}

// ---- Conditional directives ---------------------------------------------------------

TEST(Conditionals, IfdefIfndefElseAndEndifChooseTheLines) {
    freshinput();
    // In the third group Q is undefined, so the nested #ifdef N is passed over with its #else
    // although N is defined; the inner #else and #endif must not end the outer skip.
    EXPECT_EQ(takenlines("#define N 1\n"
                         "#ifdef N\na\n#else\nb\n#endif\n"
                         "#ifndef N\nc\n#else\nd\n#endif\n"
                         "#ifdef Q\n#ifdef N\ne\n#else\ne2\n#endif\nf\n#else\ng\n#endif\n"
                         "  #ifndef Q trailing text\nh\n  #endif\n"),
              (Lines{"a", "d", "g", "h"}));
    EXPECT_EQ(nerrors, 0);
}

TEST(Conditionals, SkippedLinesAreCountedButNeverCarriedOut) {
    freshinput();
    optctext = 1;
    captureoutput();
    // The skipped #asm must not start a block, or that block would swallow the #endif and y.
    EXPECT_EQ(takenlines("#ifdef Q\n#define Z 1\n#asm\nx\n#endif\ny\n"), (Lines{"y"}));
    EXPECT_EQ(macroend, 0);
    EXPECT_EQ(nlines, 7);
    EXPECT_EQ(capturedoutput(), "*#ifdef Q\n*#define Z 1\n*#asm\n*x\n*#endif\n*y\n");
}

TEST(Conditionals, DirectivesAreMatchedAsPlainText) {
    freshinput();
    // No blank is needed after a directive: "#elsewhere" acts as #else and "#ifdefN" as "#ifdef
    // N".
    EXPECT_EQ(takenlines("#define N 1\n#ifdef Q\nx\n#elsewhere\ny\n#endif\n#ifdefN\nz\n#endif\n"), (Lines{"y", "z"}));
}

TEST(Conditionals, ADirectiveWithoutANameOpensALevelWhoseLinesAreTaken) {
    freshinput();
    // the name is not looked for on the next line
    EXPECT_EQ(takenlines("#ifdef\nN\n#ifndef\nM\n#endif\n#endif\n"), (Lines{"N", "M"}));
}

TEST(Conditionals, ElseOrEndifWithNoOpenLevelIsReported) {
    freshinput();
    captureoutput();
    Console console;
    EXPECT_EQ(takenlines("#else\nx\n#endif\ny\n"), (Lines{"x", "y"}));
    EXPECT_EQ(console.text(), reporttext("Missing matching #if directive.", "#else", 4) +
                                  reporttext("Missing matching #if directive.", "#endif", 5));
    EXPECT_EQ(nerrors, 2);
    capturedoutput();
}

TEST(Conditionals, AnUnclosedLevelAtTheEndIsSilent) {
    freshinput();
    EXPECT_EQ(takenlines("#ifdef Q\nx\n"), (Lines{}));
    EXPECT_EQ(nerrors, 0);
}

TEST(Conditionals, TheNameIsReadWholeFromTheRawLine) {
    freshinput();
    std::string longname(247, 'n');   // the whole raw line: 255 characters
    // "abcdefghij" is compared with its ten characters; cut to six it would match the macro. The
    // long #ifndef line has 8 + 247 = 255 characters and is accepted; the last #ifdef line has 7 +
    // 6 + 290 = 303, so it is reported and z is skipped.
    EXPECT_EQ(takenlines("#define abcdef 1\n#ifdef abcdefghij\nx\n#endif\n#ifndef " + longname + "\ny\n#endif\n" +
                         "#ifdef abcdef" + std::string(290, 'n') + "\nz\n#endif\n"),
              (Lines{"y"}));
    EXPECT_EQ(nerrors, 1);   // the name that runs past 255 characters
}

// ---- Include files ------------------------------------------------------------------

TEST(Include, AQuotedNameIsOpenedAndReadBeforeTheRestOfTheMainInput) {
    freshinput();
    writefile("Inc.h", "i1\n  i2\n");
    EXPECT_EQ(takenlines("#include \"Inc.h\" rest is dropped\nm\n"), (Lines{"i1", " i2", "m"}));
    // Four source lines and two ends of input, that of Inc.h and that of the main source.
    EXPECT_EQ(nlines, 6);
    EXPECT_EQ(incunit, 0);
}

TEST(Include, AnUnquotedNameIsTheRewrittenRestOfTheLine) {
    freshinput();
    writefile("longna.h", "cut\n");
    writefile("inc.h", "mac\n");
    // Without quotes the name goes through the rewrite: longname is cut to longna, and the macro
    // turns H into inc, so the files on disk carry the rewritten names.
    EXPECT_EQ(takenlines("#include longname.h\n#define H inc\n#include H.h\n"), (Lines{"cut", "mac"}));
}

TEST(Include, TheNameMayStandOnTheNextLine) {
    freshinput();
    writefile("inc.h", "i\n");
    EXPECT_EQ(takenlines("#include\n\"inc.h\"\nm\n"), (Lines{"i", "m"}));
}

TEST(Include, AFileThatCannotBeOpenedIsAnInvalidFilename) {
    freshinput();
    captureoutput();
    Console console;
    EXPECT_EQ(takenlines("#include \"nofile.h\"\nm\n"), (Lines{"m"}));
    EXPECT_EQ(console.text(), reporttext("Invalid filename.", "#includ \"nofile.h", 8));
    EXPECT_EQ(incunit, 0);
    capturedoutput();
}

TEST(Include, ANewIncludeTakesThePlaceOfTheOneBeingRead) {
    freshinput();
    writefile("inc1.h", "a\n#include \"inc2.h\"\nb\n");
    writefile("inc2.h", "c\n");
    // Includes do not nest: b is dropped, and after inc2.h reading goes back to the main source at
    // m.
    EXPECT_EQ(takenlines("#include \"inc1.h\"\nm\n"), (Lines{"a", "c", "m"}));
    EXPECT_NE(unitstream(2), nullptr);   // the rest of inc1.h is never read
    EXPECT_EQ(unitstream(3), nullptr);
}

// ---- #asm blocks --------------------------------------------------------------------

TEST(Asm, LinesAreCopiedAsReadAndEmptyLinesDisappear) {
    freshinput();
    optctext = 1;
    captureoutput();
    // Inside the block, directives and comments are plain text. The #ifdef Q opens no level there,
    // which is why x is taken after the block although Q is undefined.
    EXPECT_EQ(takenlines("#define R 9\n#asm ignored\n  MOV R1,R2\n\n   \n"
                         "L DATA 0 /* kept */\n#ifdef Q\n  #endasm ignored\nx\n"),
              (Lines{"x"}));
    EXPECT_EQ(capturedoutput(),
              "*#define R 9\n*#asm ignored\n  MOV R1,R2\nL DATA 0 /* kept */\n#ifdef Q\n*x\n");
    EXPECT_EQ(nlines, 10);
}

TEST(Asm, ALongLineIsCopiedWhole) {
    freshinput();
    captureoutput();
    // 12 characters and 230 stars make 242: far over the 80 kept by a rewrite, but within the 255
    // of a raw line.
    std::string line = "  MOV R1,R2 " + std::string(230, '*');
    EXPECT_EQ(takenlines("#asm\n" + line + "\n#endasm\nx\n"), (Lines{"x"}));
    EXPECT_EQ(capturedoutput(), line + "\n");
    EXPECT_EQ(nlines, 5);
}

TEST(Asm, AnUnclosedBlockEndsSilentlyAtTheEndOfTheInput) {
    freshinput();
    captureoutput();
    EXPECT_EQ(takenlines("#asm\nA\n B\n"), (Lines{}));
    EXPECT_EQ(capturedoutput(), "A\n B\n");
    EXPECT_EQ(nerrors, 0);
}
