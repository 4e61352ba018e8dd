// Scanner primitives: movement of srcpos, reading on into further lines,
// keyword and text tests, identifiers, required tokens and error recovery.
#include <gtest/gtest.h>

#include "unit/inputtesting.h"

using namespace inputtesting;

// The classes are a table: every byte, and values beyond a byte, against their definitions.
TEST(CharacterClasses, EveryValueIsOfTheClassesItsDefinitionNames) {
    // The range takes in negative values, as a signed char gives for bytes from 128 up, and values
    // past 255; there the classes must answer no. The comparison with a bool also demands exactly
    // 1 for a member of a class, not just a value other than 0.
    for (int c = -300; c < 600; c++) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        bool digit = c >= '0' && c <= '9';
        EXPECT_EQ(iswhite(c), c == ' ' || (c >= 9 && c <= 13)) << c;
        EXPECT_EQ(isletter(c), letter) << c;
        EXPECT_EQ(isdigitchar(c), digit) << c;
        EXPECT_EQ(isidentstart(c), letter || c == '_') << c;
        EXPECT_EQ(isidentchar(c), letter || digit || c == '_') << c;
    }
}

TEST(CharacterAccess, PeekAndTakeNeverPassTheEndOfTheLine) {
    freshinput();
    setline("ab");
    // peeknext looks one past srcpos and moves nothing; takechar returns the character at srcpos
    // and then steps, except at the ending zero, where it stays.
    EXPECT_EQ(peeknext(), 'b');
    EXPECT_EQ(takechar(), 'a');
    EXPECT_EQ(srcpos, 1);
    EXPECT_EQ(peeknext(), 0);
    EXPECT_EQ(takechar(), 'b');
    EXPECT_EQ(takechar(), 0);
    EXPECT_EQ(srcpos, 2);
    EXPECT_EQ(peeknext(), 0);
}

TEST(CharacterAccess, HighBytesAreTakenAsUnsignedValues) {
    freshinput();
    setline("\xe9\xff");
    EXPECT_EQ(peeknext(), 0xff);
    // As a signed char 0xe9 would come out as -23.
    EXPECT_EQ(takechar(), 0xe9);
}

TEST(CharacterAccess, NextCharReadsOnThroughEmptyLinesAndStopsAtTheEnd) {
    freshinput();
    usesource("a\n\nb\n");
    EXPECT_EQ(nextchar(), 'a');
    // After 'a' the line is used up; this call reads past the empty line to "b", so three lines
    // are counted. At the end of the input the result is 0.
    EXPECT_EQ(nextchar(), 'b');
    EXPECT_EQ(nlines, 3);
    EXPECT_EQ(nextchar(), 0);
    EXPECT_EQ(eofflag, 1);
    EXPECT_EQ(nextchar(), 0);
}

TEST(CharacterAccess, RawNextCharTakesUnrewrittenLines) {
    freshinput();
    usesource("x\n\n  y /* \n");
    EXPECT_EQ(rawnextchar(), 'x');
    EXPECT_EQ(rawnextchar(), 0);   // an empty raw line: nothing taken
    EXPECT_EQ(srcpos, 0);
    EXPECT_EQ(rawnextchar(), ' ');
    // Lines read by rawnextchar keep their blanks, and the open comment mark does not run on into
    // further lines.
    EXPECT_STREQ(srcline, "  y /* ");
    srcpos = 7;
    EXPECT_EQ(rawnextchar(), 0);
    EXPECT_EQ(eofflag, 1);
}

TEST(SkipBlanks, ReadsOnUntilACharacterThatIsNotWhiteSpace) {
    freshinput();
    usesource("  \n\t\n   z\n");
    EXPECT_STREQ(srcline, " ");
    skipblanks();
    EXPECT_STREQ(srcline, " z");
    EXPECT_EQ(srcpos, 1);
    EXPECT_EQ(eofflag, 0);
}

TEST(SkipBlanks, AtTheEndOfTheLastLineEofIsSetAndEveryTestFails) {
    freshinput();
    usesource("a\n");
    srcpos = 1;
    skipblanks();
    EXPECT_EQ(eofflag, 1);
    EXPECT_STREQ(srcline, "");
    EXPECT_EQ(nlines, 2);
    EXPECT_EQ(matchtext("a"), 0);
    EXPECT_EQ(acceptword("int", 3), 0);
    EXPECT_EQ(accepttext(";"), 0);
    EXPECT_EQ(readident(namebuf), 0);
}

TEST(SkipBlanks, AtTheEndOfTheInputEachCallReadsAgainAndClearsTheLatch) {
    freshinput();
    usesource("");
    EXPECT_EQ(eofflag, 1);
    errlatch = 1;
    // The attempt to read resets errlatch even when no line is left.
    skipblanks();
    EXPECT_EQ(errlatch, 0);
}

TEST(MatchText, TestsTheTextAtTheScanPositionOnly) {
    freshinput();
    setline("#asmx");
    // The result is the length of the text that matched, 0 for none; srcpos is left for the caller
    // to advance.
    EXPECT_EQ(matchtext("#asm"), 4);   // the character after it is not examined
    EXPECT_EQ(srcpos, 0);
    EXPECT_EQ(matchtext("#asmxy"), 0);
    EXPECT_EQ(matchtext(""), 0);
    setline("  x");
    EXPECT_EQ(matchtext("x"), 0);      // nothing is skipped
    srcpos = 2;
    EXPECT_EQ(matchtext("x"), 1);
}

TEST(AcceptText, AdvancesOverTheTextOrStaysAfterTheBlanks) {
    freshinput();
    setline("  ( x");
    EXPECT_EQ(accepttext("("), 1);
    EXPECT_EQ(srcpos, 3);
    // The failed call still steps over the blank at offset 3.
    EXPECT_EQ(accepttext("y"), 0);
    EXPECT_EQ(srcpos, 4);
}

TEST(AcceptWord, TakesAKeywordOnlyWhenNoIdentifierCharacterFollows) {
    struct Case { const char* line; int16 accepted; int16 pos; };
    const Case cases[] = {
        {"integer", 0, 0}, {"int_x", 0, 0}, {"int2", 0, 0}, {"in", 0, 0},
        {"int*p", 1, 3}, {"int", 1, 3}, {"  int x", 1, 5}, {"int(", 1, 3},
    };
    for (const Case& c : cases) {
        freshinput();
        setline(c.line);
        EXPECT_EQ(acceptword("int", 3), c.accepted) << c.line;
        EXPECT_EQ(srcpos, c.pos) << c.line;
    }
}

TEST(MatchWord, ComparesAtMostTheGivenLength) {
    // The result is the matched length. After it neither name may go on with an identifier
    // character: "mainx" fails, "main+" passes.
    EXPECT_EQ(matchword(4, "main", "main"), 4);
    EXPECT_EQ(matchword(4, "mainx", "main"), 0);
    EXPECT_EQ(matchword(4, "mai", "main"), 0);
    EXPECT_EQ(matchword(4, "main+", "main"), 4);
    EXPECT_EQ(matchword(2, "ab", "abc"), 0);   // the keyword goes on with a letter
    EXPECT_EQ(matchword(3, "x", "y"), 0);
}

TEST(ReadIdent, CopiesAWholeIdentifier) {
    freshinput();
    char buf[NAMESIZE];
    setline("  _a1+b");
    EXPECT_EQ(readident(buf), 1);
    EXPECT_STREQ(buf, "_a1");
    EXPECT_EQ(srcline[srcpos], '+');
    setline("1a");
    EXPECT_EQ(readident(buf), 0);
    EXPECT_EQ(srcpos, 0);
    setline(" +");
    EXPECT_EQ(readident(buf), 0);
    EXPECT_EQ(srcpos, 1);   // only white space was consumed
}

TEST(ReadIdent, TheBufferHoldsAWholeLinesIdentifier) {
    freshinput();
    // 80 characters is the longest line the rewrite keeps; with its zero the name needs 81 bytes
    // in namebuf.
    std::string word = "w" + std::string(79, '7');
    setline(word.c_str());
    EXPECT_EQ(readident(namebuf), 1);
    EXPECT_EQ(std::string(namebuf), word);
    EXPECT_EQ(srcpos, 80);
}

TEST(NeedToken, AdvancesOverThePresentToken) {
    freshinput();
    setline("  ) y");
    needtoken(")");
    EXPECT_EQ(srcpos, 3);
    EXPECT_EQ(nerrors, 0);
}

TEST(NeedToken, ReportsTheMissingTokenAndStays) {
    freshinput();
    // The ")" at offset 2 is not searched for: x stands at the scan position, and scanning can go
    // on from there after the report.
    setline("x )");
    captureoutput();
    Console console;
    needtoken(")");
    EXPECT_EQ(console.text(), "\n!! Error : Missing token ')'.\nx )\n^");
    EXPECT_EQ(srcpos, 0);
    EXPECT_EQ(nerrors, 1);
    capturedoutput();
}

TEST(SkipToken, SkipsOneWordOrTheRunOfOtherCharacters) {
    struct Case { const char* line; int16 pos; };
    // The white space behind the token goes too: "+-; y" starts with a run of three characters and
    // a blank, so srcpos ends at 4.
    const Case cases[] = {
        {"abc+", 3}, {"+-; y", 4}, {"abc  def", 5}, {"9x y", 3},
    };
    for (const Case& c : cases) {
        freshinput();
        setline(c.line);
        skiptoken();
        EXPECT_EQ(srcpos, c.pos) << c.line;
    }
}

TEST(SkipToken, GoesOnIntoTheNextLineAtTheEndOfALine) {
    freshinput();
    usesource("++\n  z\n");
    // The run ends with the line, and skipping the blanks after it reads the next line, where " z"
    // has its z at offset 1.
    skiptoken();
    EXPECT_STREQ(srcline, " z");
    EXPECT_EQ(srcpos, 1);
}
