// File slots, the line reader of a unit and the raw line reader.
#include <gtest/gtest.h>

#include "unit/inputtesting.h"

using namespace inputtesting;

namespace {

// Opens a name given as a constant through a writable copy and returns the slot, or 0 if the open
// failed. Names of 128 characters or more would be cut.
int16 openname(const char* name, const char* mode) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s", name);
    return openunit(buf, mode);
}

}  // namespace

TEST(OpenUnit, TakesTheLowestFreeSlotAndRefusesAFifth) {
    freshinput();
    writefile("a.txt", "a\n");
    // Slots are numbered from 1 to 4, which leaves 0 free to mean failure. The same file may be
    // open in several slots at once.
    for (int16 want = 1; want <= 4; want++) EXPECT_EQ(openname("a.txt", "r"), want);
    EXPECT_EQ(openname("a.txt", "r"), 0);
    // Slots 1, 3 and 4 stay in use, so the next open can only succeed by taking slot 2 again.
    EXPECT_EQ(closeunit(2), 0);
    EXPECT_EQ(unitstream(2), nullptr);
    EXPECT_EQ(openname("a.txt", "r"), 2);
    EXPECT_NE(unitstream(2), nullptr);
    // 0 and 5 lie just outside the slots on either side and must give null like an empty slot.
    EXPECT_EQ(unitstream(0), nullptr);
    EXPECT_EQ(unitstream(5), nullptr);
}

TEST(OpenUnit, FileNamesAreOpenedExactlyAsGiven) {
    freshinput();
    mkdir("Sub", 0700);
    writefile("Sub/Mixed.H", "x\n");
    char name[] = "Sub/Mixed.H";
    int16 unit = openunit(name, "r");
    EXPECT_NE(unit, 0);
    EXPECT_STREQ(name, "Sub/Mixed.H");   // no folding, no backslash
    closeunit(unit);
    // This needs a file system that tells upper from lower case; elsewhere the folded name would
    // find the same file.
    EXPECT_EQ(openname("sub/mixed.h", "r"), 0);
    EXPECT_EQ(unitstream(1), nullptr);   // a failed open leaves the slot free
}

TEST(OpenUnit, WriteModeCreatesAndEmptiesTheFile) {
    freshinput();
    writefile("w.txt", "old text\n");
    int16 unit = openname("w.txt", "w");
    ASSERT_NE(unit, 0);
    std::fputs("new\n", unitstream(unit));
    EXPECT_EQ(closeunit(unit), 0);
    EXPECT_EQ(readfile("w.txt"), "new\n");
}

TEST(CloseUnit, AFailedFlushIsReturned) {
    freshinput();
    int16 unit = openname("/dev/full", "w");
    ASSERT_NE(unit, 0);
    // The text only goes into the stream's buffer, so the full device is first noticed when the
    // close flushes it.
    std::fputs("text", unitstream(unit));
    EXPECT_EQ(closeunit(unit), -1);
    // The slot is given up even though the close failed, so an error does not use up one of the
    // four.
    EXPECT_EQ(unitstream(unit), nullptr);
    // Closing slot 0 or a slot that was never opened does nothing and gives 0, the same result as
    // a good close.
    EXPECT_EQ(closeunit(0), 0);
    EXPECT_EQ(closeunit(3), 0);
}

TEST(ReadUnitLine, ALineOf255IsReadWholeAndALongerOneIsCutToIt) {
    freshinput();
    std::string kept(255, 'a');
    // The lines are 79, 254, 255, 300, 1 and 256 characters long, the last without a newline. The
    // reader returns 1 for a whole line, 2 for a cut one and -1 at the end, so 255 gives 1 while
    // 256 and 300 give 2.
    writefile("long.txt", std::string(79, 'c') + "\n" + std::string(254, 'd') + "\n" + kept + "\n" + kept +
                              std::string(45, 'b') + "\nz\n" + kept + "x");
    int16 unit = openname("long.txt", "r");
    ASSERT_EQ(readunitline(unit), 1);
    EXPECT_EQ(std::string(srcline), std::string(79, 'c'));
    ASSERT_EQ(readunitline(unit), 1);
    EXPECT_EQ(std::string(srcline), std::string(254, 'd'));
    ASSERT_EQ(readunitline(unit), 1);
    EXPECT_EQ(std::string(srcline), kept);
    ASSERT_EQ(readunitline(unit), 2);
    EXPECT_EQ(std::string(srcline), kept);
    ASSERT_EQ(readunitline(unit), 1);   // the rest of the long line was passed over
    EXPECT_STREQ(srcline, "z");
    ASSERT_EQ(readunitline(unit), 2);   // a last line without its newline
    EXPECT_EQ(std::string(srcline), kept);
    EXPECT_EQ(readunitline(unit), -1);
    // Meeting the end also empties srcline, so the last line is not left there to be taken for a
    // new one.
    EXPECT_STREQ(srcline, "");
}

// Only what a trim would keep makes a line too long: trailing blanks count, a
// carriage return or tab at the end does not, nor a zero byte.
TEST(ReadUnitLine, ALineIsTooLongOnlyForCharactersATrimWouldKeep) {
    struct Case { std::string tail; int16 result; };
    // The 254 a's and the b fill the 255 places, so each tail begins at character 256. In "\tx"
    // the tab is followed by a character that stays, so a trim would keep both and the line is too
    // long; in "\t\r" both go and it is not.
    const Case cases[] = {
        {"\r", 1}, {"\t\r", 1}, {std::string(1, '\0'), 1}, {" ", 2}, {"\tx", 2}, {"x\r", 2},
    };
    for (const Case& c : cases) {
        freshinput();
        writefile("tail.txt", std::string(254, 'a') + "b" + c.tail + "\nnext\n");
        int16 unit = openname("tail.txt", "r");
        EXPECT_EQ(readunitline(unit), c.result) << c.tail;
        EXPECT_EQ(std::string(srcline), std::string(254, 'a') + "b");
        // Whatever the result was, the rest of the line and its newline must be used up, or the
        // next read would return the tail.
        ASSERT_EQ(readunitline(unit), 1);
        EXPECT_STREQ(srcline, "next");
        closeunit(unit);
    }
}

TEST(ReadUnitLine, TrailingControlCharactersGoAndBlanksStay) {
    freshinput();
    // The trim works from the end and stops at the first character it keeps. "cd\t\r" loses two
    // characters, the blanks after "ab" stop it at once, the delete character 0x7f goes, and the
    // tab before x is never reached.
    writefile("trail.txt", "ab  \ncd\t\r\n\tx\x7f\n");
    int16 unit = openname("trail.txt", "r");
    readunitline(unit);
    EXPECT_STREQ(srcline, "ab  ");
    readunitline(unit);
    EXPECT_STREQ(srcline, "cd");
    readunitline(unit);
    EXPECT_STREQ(srcline, "\tx");
}

TEST(ReadUnitLine, AZeroByteEndsTheLineAndHighBytesAreKept) {
    freshinput();
    // The length is given because the literal holds a zero byte, at which a plain string would
    // stop. The ten bytes make two lines, and the "cd" after the zero byte is lost with the first.
    writefile("bytes.txt", std::string("ab\0cd\n\xe9t\xff\n", 10));
    int16 unit = openname("bytes.txt", "r");
    ASSERT_EQ(readunitline(unit), 1);
    EXPECT_STREQ(srcline, "ab");
    ASSERT_EQ(readunitline(unit), 1);
    // Where char is signed, 0xff is a negative number. A trim that only compared with the blank
    // would drop it as a control character.
    EXPECT_STREQ(srcline, "\xe9t\xff");
    EXPECT_EQ(readunitline(unit), -1);
}

TEST(ReadUnitLine, AnEmptySlotGivesZero) {
    freshinput();
    // 0 means that nothing is open in the slot, which differs from the -1 of a file read to its
    // end.
    EXPECT_EQ(readunitline(1), 0);
    EXPECT_EQ(readunitline(4), 0);
}

TEST(TrimLine, ReturnsTheRemainingLength) {
    struct Case { const char* text; const char* trimmed; int16 length; };
    // In "a b \t" only the tab goes, as the blank before it stops the trim, which leaves 4
    // characters. A control character at the front stays and is counted.
    const Case cases[] = {
        {"", "", 0}, {"\n\r\t", "", 0}, {"a b \t", "a b ", 4}, {"x\n", "x", 1}, {"\x01y\x1f", "\x01y", 2},
    };
    for (const Case& c : cases) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%s", c.text);
        EXPECT_EQ(trimline(buf), c.length) << c.text;
        EXPECT_STREQ(buf, c.trimmed);
    }
}

TEST(ReadRawLine, CountsEveryReadAndTheOneThatMeetsTheEnd) {
    freshinput();
    writefile("three.c", "one\ntwo\nthree\n");
    inunit = openname("three.c", "r");
    readrawline();
    EXPECT_STREQ(srcline, "one");
    readrawline();
    readrawline();
    EXPECT_STREQ(srcline, "three");
    // Reading the last line does not set the flag yet; it takes one more read to find that nothing
    // follows.
    EXPECT_EQ(eofflag, 0);
    srcpos = 2;
    readrawline();
    EXPECT_EQ(eofflag, 1);
    EXPECT_STREQ(srcline, "");
    EXPECT_EQ(srcpos, 0);
    EXPECT_EQ(nlines, 4);
    EXPECT_EQ(unitstream(1), nullptr);   // the finished input is closed
    errlatch = 1;
    readrawline();                       // after the end: only the latch changes
    EXPECT_EQ(errlatch, 0);
    EXPECT_EQ(nlines, 4);
}

TEST(ReadRawLine, AnEmptyInputCountsOneLine) {
    freshinput();
    writefile("empty.c", "");
    inunit = openname("empty.c", "r");
    readrawline();
    EXPECT_EQ(eofflag, 1);
    // No line was read, but the read that met the end is counted.
    EXPECT_EQ(nlines, 1);
}

TEST(ReadRawLine, TheIncludeFileComesFirstThenTheMainInputGoesOn) {
    freshinput();
    writefile("main.c", "m1\nm2\n");
    writefile("inc.h", "i1\n");
    // The main input gets slot 1 and the include file slot 2, which is the slot checked for being
    // closed below.
    inunit = openname("main.c", "r");
    incunit = openname("inc.h", "r");
    std::vector<std::string> seen;
    for (readrawline(); !eofflag; readrawline()) seen.push_back(srcline);
    // The end of the include file is passed within one call, which goes on to return "m1". The
    // caller sees neither an empty line nor eofflag between the two files.
    EXPECT_EQ(seen, (std::vector<std::string>{"i1", "m1", "m2"}));
    EXPECT_EQ(incunit, 0);
    EXPECT_EQ(unitstream(2), nullptr);
    EXPECT_EQ(nlines, 5);   // three lines, and the reads that met each end
}

TEST(ReadRawLine, ADirectoryOpensAndItsFirstReadIsItsEnd) {
    freshinput();
    mkdir("adir", 0700);
    // On Linux a directory can be opened for reading and only the read fails. The reader takes
    // that failure for the end of the input.
    inunit = openname("adir", "r");
    ASSERT_NE(inunit, 0);
    readrawline();
    EXPECT_EQ(eofflag, 1);
    EXPECT_EQ(nlines, 1);
}

TEST(ReadRawLine, CTextCopiesEachLineAsACommentLine) {
    freshinput();
    writefile("c.c", "int x;  \n\ty\n\n");
    inunit = openname("c.c", "r");
    optctext = 1;
    captureoutput();
    for (readrawline(); !eofflag; readrawline()) {}
    // Trailing blanks are copied, an empty line becomes a lone star, and the read that meets the
    // end adds nothing.
    EXPECT_EQ(capturedoutput(), "*int x;  \n*\ty\n*\n");
}

TEST(ReadRawLine, TestModeEchoesEachLineOnTheConsole) {
    freshinput();
    writefile("t.c", "a b\n\nc\n");
    inunit = openname("t.c", "r");
    opttest = 1;
    Console console;
    for (readrawline(); !eofflag; readrawline()) {}
    EXPECT_EQ(console.text(), "a b\n\nc\n");
}

// Counted once, echoed once with both options, and reported once, after the echoes,
// with the caret under the last character kept; the next read is the next line.
TEST(ReadRawLine, ALineLongerThan255IsEchoedCutAndReportedOnce) {
    freshinput();
    // 250 blanks and the five characters of "x = 1" make exactly 255, so the 45 semicolons are
    // what is cut off.
    std::string kept = std::string(250, ' ') + "x = 1";
    writefile("cut.c", kept + std::string(45, ';') + "\ny\n");
    inunit = openname("cut.c", "r");
    optctext = opttest = 1;
    captureoutput();
    Console console;
    readrawline();
    EXPECT_EQ(std::string(srcline), kept);
    // The caret was shown after 254 blanks, which is position 255, but the position is back at 0
    // so that parsing starts at the front of the line.
    EXPECT_EQ(srcpos, 0);
    EXPECT_EQ(nlines, 1);
    EXPECT_EQ(nerrors, 1);
    // The latch stays set after the read, so the rest of the cut line brings no second report. The
    // next read clears it.
    EXPECT_EQ(errlatch, 1);
    readrawline();
    EXPECT_STREQ(srcline, "y");
    EXPECT_EQ(nlines, 2);
    EXPECT_EQ(nerrors, 1);
    EXPECT_EQ(console.text(), kept + "\n" + "\n!! Error : Input line is too long.\n" + kept + "\n" +
                                  std::string(254, ' ') + "^" + "y\n");
    const std::string box = " ************************************ \n";
    EXPECT_EQ(capturedoutput(), "*" + kept + "\n" + box + "!! Error : Input line is too long.\n" + kept + "\n" +
                                    std::string(254, ' ') + "^\n" + box + "*y\n");
}

TEST(EndRun, ClosesEveryUnitAndExitsWithTheStatus) {
    freshinput();
    std::string path = std::string(scratchdir()) + "/end.txt";
    // The child leaves with text still in the buffer, so the file is complete only if the unit is
    // flushed before the process ends.
    EXPECT_EXIT(
        {
            int16 unit = openname(path.c_str(), "w");
            std::fputs("kept", unitstream(unit));   // still in the stream's buffer
            endrun(3);
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(readfile(path), "kept");
}
