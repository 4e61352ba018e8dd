// The symbol tables, statement labels, the loop queue and the listings.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "codegen/codegen.h"
#include "common/state.h"
#include "support/harness.h"
#include "symbols/symbols.h"

namespace {

// Drives the global and local symbol tables, label numbering, lookups by position, and the symbol
// and macro listings through the program's shared state. Each test starts from freshstate,
// directly or through withlocals, because tables, counters and options are globals that would
// otherwise carry over. A name reaches the code either as an argument or through namebuf, which
// setname must fill before declarelocal or labelnumber is called. Output is captured before the
// calls whose text is examined, then searched for an error message or compared whole with a
// listing.
bool reported(const std::string& output, const char* message) {
    // The message may stand anywhere in the captured text, so whatever is written around it does
    // not matter.
    return output.find(std::string("!! Error : ") + message) != std::string::npos;
}

void setname(const char* name) { std::snprintf(namebuf, sizeof namebuf, "%s", name); }

void expectentry(const SymbolEntry& e, const char* name, int identity, int type, int offset, int size) {
    EXPECT_STREQ(e.name, name);
    EXPECT_EQ(e.identity, identity) << name;
    EXPECT_EQ(e.type, type) << name;
    // EXPECT_EQ takes its arguments by reference, which a packed field cannot be bound to; the
    // braces make a temporary int and would reject a narrowing conversion.
    EXPECT_EQ(int{e.offset}, offset) << name;   // packed fields are read by value
    EXPECT_EQ(int{e.size}, size) << name;
}

}  // namespace

// ---- Global table ----------------------------------------------------------------------

TEST(GlobalTable, NamesStartAtTheirCharacterSumSlot) {
    struct Case { const char* name; int16 slot; };
    // The first slot is the character sum modulo 256, with 0 moved on to 1: main sums to 421, and
    // 421 - 256 = 165. UUV sums to 256, which leaves 0 and so gives 1. ffffh sums to 512, also 0,
    // finds slot 1 held by UUV and takes 2. ab and ba both sum to 195, so the later one gets 196.
    // The order of the rows therefore matters.
    const Case cases[] = {{"a", 97}, {"main", 165}, {"abc", 38}, {"UUV", 1}, {"ffffh", 2}, {"ab", 195}, {"ba", 196}};
    freshstate();
    for (const Case& c : cases) {
        EXPECT_EQ(lookupglobal(c.name), 0) << c.name;
        EXPECT_EQ(declareglobal(c.name, Variable, Int, 1, 0), c.slot) << c.name;
    }
    for (const Case& c : cases) EXPECT_EQ(lookupglobal(c.name), c.slot) << c.name;
    expectentry(globaltab[165], "main", Variable, Int, 1, 0);
    EXPECT_EQ(nglobals, 7);
    // Slot 0 must stay empty, since 0 is the answer for a name that is not found.
    EXPECT_EQ(globaltab[0].name[0], 0);
    freshstate();
    // Without UUV in the table, ffffh gets the slot it starts at, so the 2 above came from the
    // collision alone.
    EXPECT_EQ(declareglobal("ffffh", Variable, Int, 1, 0), 1);
}

TEST(GlobalTable, ADeclaredNameIsReturnedUnchanged) {
    freshstate();
    int16 slot = declareglobal("count", Variable, Int, 1, 0);
    // Every attribute differs from the first declaration, yet none reaches the stored entry: the
    // existing slot comes back and the count stays at 1.
    EXPECT_EQ(declareglobal("count", Function, Char, 3, 1), slot);
    expectentry(globaltab[slot], "count", Variable, Int, 1, 0);
    EXPECT_EQ(nglobals, 1);
    EXPECT_EQ(lookupglobal("count"), slot);
}

TEST(GlobalTable, ProbeWrapsFromSlot255ToSlot1) {
    freshstate();
    EXPECT_EQ(declareglobal("ffffg", Variable, Int, 1, 0), 255);   // 4 * 102 + 103 = 511
    // gffff and fgfff have the same letters as ffffg in another order, so they also sum to 511 and
    // start at 255. The probe goes from there to 1, never to the reserved slot 0.
    EXPECT_EQ(declareglobal("gffff", Variable, Int, 1, 0), 1);
    EXPECT_EQ(declareglobal("fgfff", Variable, Int, 1, 0), 2);
    EXPECT_EQ(lookupglobal("fgfff"), 2);
    EXPECT_EQ(hashslot("fgfff"), 255);
    // No slot has the number -1, so the 3 expected below must have been written by the lookup
    // itself.
    int16 freeslot = -1;
    EXPECT_EQ(lookupglobal("gfffg", freeslot), 0);   // 512: starts at slot 1, ends at the free slot 3
    EXPECT_EQ(freeslot, 3);
    EXPECT_EQ(globaltab[0].name[0], 0);
}

TEST(GlobalTable, FullTableReportsOverflowAndStillFindsItsNames) {
    freshstate();
    captureoutput();
    char name[16];
    // With slot 0 reserved, slots 1 to 255 hold exactly these 255 names, v0 to v254.
    for (int i = 0; i < 255; i++) {
        std::snprintf(name, sizeof name, "v%d", i);
        ASSERT_NE(declareglobal(name, Variable, Int, 1, 0), 0) << name;
    }
    EXPECT_EQ(nglobals, 255);
    EXPECT_EQ(nerrors, 0);
    EXPECT_EQ(declareglobal("extra", Variable, Int, 1, 0), 0);
    int16 freeslot = -1;
    // A full table has no empty slot to end the search, so the probe has to stop after one round.
    // The result 0 says the name is absent; freeslot 0 says there is no room for it either.
    EXPECT_EQ(lookupglobal("extra", freeslot), 0);
    EXPECT_EQ(freeslot, 0) << "the probe went round the whole table";
    EXPECT_EQ(nglobals, 255);
    EXPECT_EQ(nerrors, 1);
    // v254 was declared last and so took the only slot still free, perhaps far from its starting
    // slot; it must still be reachable by probing.
    int16 found = lookupglobal("v254");
    EXPECT_NE(found, 0);
    EXPECT_STREQ(globaltab[found].name, "v254");
    EXPECT_NE(lookupglobal("v0"), 0);
    EXPECT_TRUE(reported(capturedoutput(), "Compiler table overflow."));
}

TEST(GlobalTable, AWordOfSevenOrMoreCharactersMatchesNothing) {
    freshstate();
    // All seven characters are hashed: 97+98+99+100+101+102+103 = 700, slot 188.
    EXPECT_EQ(declareglobal("abcdefg", Variable, Int, 1, 0), 188);
    // The name field has seven bytes, six characters and the closing zero. The g counts in the
    // hash but is not stored.
    EXPECT_STREQ(globaltab[188].name, "abcdef");
    // The search does start at slot 188, but the full seven-character word differs from the six
    // characters kept there.
    EXPECT_EQ(lookupglobal("abcdefg"), 0);
    EXPECT_EQ(lookupglobal("abcdef"), 0);   // its own sum, 597, starts at slot 85
    // Two entries now read abcdef, at 188 and at 85. A lookup of the six-character word starts at
    // 85 and meets the second one.
    EXPECT_EQ(declareglobal("abcdef", Variable, Int, 1, 0), 85);
    EXPECT_EQ(lookupglobal(""), 0);
}

TEST(GlobalTable, StoringAShorterNameKeepsTheRestOfTheField) {
    freshstate();
    std::memcpy(globaltab[10].name, "\0bcdef", 7);   // an empty entry with old bytes behind its zero
    // "\n" is 10: a name that hashes to slot 10.
    EXPECT_EQ(declareglobal("\n", Variable, Int, 1, 0), 10);
    // Only the new character and its zero are written, bytes 0 and 1; the old c to f stay at bytes
    // 2 to 5. Names must therefore be compared up to the first zero, not over the whole field.
    EXPECT_EQ(std::memcmp(globaltab[10].name, "\n\0cdef", 7), 0);
}

// ---- Local table -------------------------------------------------------------------------

TEST(LocalTable, DeclarelocalStoresOnceAndTheOldestEntryWins) {
    freshstate();
    setname("i");
    EXPECT_EQ(declarelocal(Variable, Int, -2, 0), 1);
    // declarelocal looks the name up first, so a repeated declaration returns position 1 and
    // leaves the entry as it was.
    EXPECT_EQ(declarelocal(Pointer, Char, -4, 0), 1);
    EXPECT_EQ(lookuplocal("i"), 1);
    expectentry(localtab[1], "i", Variable, Int, -2, 0);
    // storelocal makes no such check and appends a second i. Lookups run from the oldest entry
    // upward, so the new one stays hidden behind position 1.
    EXPECT_EQ(storelocal("i", Pointer, Char, -6, 0), 2);
    EXPECT_EQ(lookuplocal("i"), 1);
    // localend is the next free position, not a count: two symbols fill positions 1 and 2, as
    // position 0 stands for not found.
    EXPECT_EQ(localend, 3);
    EXPECT_EQ(nlocals, 2);
    setname("j");
    EXPECT_EQ(declarelocal(Variable, Int, -8, 0), 3);
    EXPECT_EQ(lookuplocal("j"), 3);
    EXPECT_EQ(lookuplocal("k"), 0);
}

TEST(LocalTable, TheFortiethSymbolOverflows) {
    freshstate();
    captureoutput();
    char name[16];
    for (int i = 1; i <= 39; i++) {
        std::snprintf(name, sizeof name, "l%d", i);
        setname(name);
        ASSERT_EQ(declarelocal(Variable, Int, static_cast<int16>(-2 * i), 0), i);
    }
    EXPECT_EQ(localend, 40);
    setname("x");
    EXPECT_EQ(declarelocal(Variable, Int, -80, 0), 0);
    EXPECT_EQ(lookuplocal("x"), 0);
    EXPECT_EQ(nerrors, 1);
    // Clearing errlatch before the next failing call lets that error be counted separately, taking
    // nerrors from 1 to 2.
    errlatch = 0;
    EXPECT_EQ(storelocal("y", Variable, Int, -82, 0), 0);
    EXPECT_EQ(nerrors, 2);
    EXPECT_EQ(localend, 40);
    EXPECT_EQ(nlocals, 39);
    setname("l39");
    // The lookup comes before the test for room, so a name already present is still returned from
    // a full table.
    EXPECT_EQ(declarelocal(Variable, Int, 0, 0), 39);
    errlatch = 0;
    setname("lab");
    labelno = 7;
    EXPECT_EQ(labelnumber(), 0) << "a label that cannot be stored has number 0";
    // The number is taken from labelno before the store is tried, so the counter moves from 7 to 8
    // even though the label is refused.
    EXPECT_EQ(labelno, 8);
    EXPECT_TRUE(reported(capturedoutput(), "Compiler table overflow."));
}

TEST(LocalTable, ReleaseKeepsLabelsInOrderAndLeavesOldBytesAbove) {
    freshstate();
    storelocal("arg", Variable, Int, 2, 0);
    // The mark is 2, the position after arg. Entries below it survive the release whatever their
    // kind.
    int16 mark = localend;
    storelocal("a", Variable, Int, -2, 0);
    storelocal("l1", Label, Unk, 5, 0);
    storelocal("b", Pointer, Char, -4, 0);
    storelocal("l2", Label, Unk, 9, 0);
    // Before the call, positions 2 to 5 hold a, l1, b, l2. The labels are moved down in order, l1
    // from 3 to 2 and l2 from 5 to 3, and localend becomes 4.
    releaselocals(mark);
    EXPECT_EQ(localend, mark + 2);
    expectentry(localtab[mark], "l1", Label, Unk, 5, 0);
    expectentry(localtab[mark + 1], "l2", Label, Unk, 9, 0);
    // Nothing from localend upward is cleared: b is still at position 4 and the original l2 at 5.
    // Lookups must stop at localend, or they would find released names.
    expectentry(localtab[mark + 2], "b", Pointer, Char, -4, 0);
    expectentry(localtab[mark + 3], "l2", Label, Unk, 9, 0);
    EXPECT_EQ(lookuplocal("a"), 0);
    EXPECT_EQ(lookuplocal("b"), 0);
    EXPECT_EQ(lookuplocal("l1"), mark);
    EXPECT_EQ(lookuplocal("arg"), 1);
    EXPECT_EQ(nlocals, 5) << "releasing never lowers the count";
    resetlocals();
    EXPECT_EQ(localend, 1);
    EXPECT_EQ(nlocals, 0);
    // Resetting only moves localend back to 1 and zeroes the count; the bytes of arg remain, out
    // of reach of a lookup.
    EXPECT_STREQ(localtab[1].name, "arg");
    EXPECT_EQ(lookuplocal("arg"), 0);
}

TEST(LocalTable, GotoAndLabelDefinitionShareANumberAndEachTakesOne) {
    freshstate();
    labelno = 5;
    setname("out");
    EXPECT_EQ(labelnumber(), 6);
    EXPECT_EQ(labelno, 6);
    // The second call finds the entry and returns its stored number, but has already advanced
    // labelno to 7. Label numbers can thus have gaps, and no code may count on consecutive ones.
    EXPECT_EQ(labelnumber(), 6);
    EXPECT_EQ(labelno, 7);
    expectentry(localtab[1], "out", Label, Unk, 6, 0);
}

TEST(LocalTable, AVariableNameIsNotALabel) {
    freshstate();
    captureoutput();
    storelocal("v", Variable, Int, -2, 0);
    setname("v");
    // A label keeps its number in the offset field, so for a variable the same field, here -2, is
    // what comes back along with the error. labelno still advances.
    EXPECT_EQ(labelnumber(), -2);
    EXPECT_EQ(labelno, 1);
    expectentry(localtab[1], "v", Variable, Int, -2, 0);
    EXPECT_TRUE(reported(capturedoutput(), "Symbol is not a label."));
}

// ---- Entries by position -------------------------------------------------------------------

TEST(SymbolEntryAt, APositionOutsideItsTableReadsAsAnAllZeroEntry) {
    freshstate();
    globaltab[97] = SymbolEntry{"a", Variable, Int, 1, 0};
    localtab[3] = SymbolEntry{"i", Variable, Char, -2, 0};
    EXPECT_EQ(&symbolentry(GlobalTable, 97), &globaltab[97]);
    EXPECT_EQ(&symbolentry(LocalTable, 3), &localtab[3]);
    EXPECT_EQ(&symbolentry(LocalTable, 39), &localtab[39]);
    EXPECT_EQ(&symbolentry(GlobalTable, 255), &globaltab[255]);
    EXPECT_EQ(&symbolentry(NoTable, 97), &globaltab[97]) << "a descriptor word with no table reads the global table";
    // The pairs are table and position. Position 97 is valid in the global table but not in the
    // local one, which ends at 39, and 7 is no known table at all.
    const int16 outside[][2] = {{GlobalTable, 0}, {GlobalTable, 256}, {GlobalTable, -1}, {LocalTable, 0},
                                {LocalTable, 40}, {LocalTable, 97}, {NoTable, 0}, {NoTable, 300}, {7, 3}};
    for (const auto& o : outside) {
        SymbolEntry& e = symbolentry(o[0], o[1]);
        EXPECT_EQ(e.name[0], 0) << o[0] << ":" << o[1];
        EXPECT_EQ(e.identity, 0);
        EXPECT_EQ(e.type, 0);
        EXPECT_EQ(int{e.offset}, 0);
        EXPECT_EQ(int{e.size}, 0);
        // These writes also test the next round: the entry handed out must be all zero again on
        // each call, whatever an earlier caller left in it.
        e.offset = 3;   // a caller that writes into it changes no table
        e.name[0] = 'z';
    }
    EXPECT_EQ(int{symbolentry(LocalTable, 40).offset}, 0);
    EXPECT_EQ(localtab[0].name[0], 0);
}

// ---- Listings -----------------------------------------------------------------------------

namespace {

std::string filelisting(void (*list)()) {
    captureoutput();
    list();
    return capturedoutput();
}

std::string plainlisting(void (*list)()) {
    // Output unit 0 selects the standard output and, with it, the form without leading asterisks.
    outunit = 0;
    testing::internal::CaptureStdout();
    list();
    handoveroutput();   // the writers hold the last of the standard output until then
    return testing::internal::GetCapturedStdout();
}

void withlocals() {
    freshstate();
    optctext = 1;
    localtab[1] = SymbolEntry{"a", Variable, Int, 6, 0};
    localtab[2] = SymbolEntry{"b", Pointer, Char, 4, 1};
    localtab[3] = SymbolEntry{"i", Variable, Char, -4, 0};
    localtab[4] = SymbolEntry{"out", Label, Unk, 12, 0};
    // Position 5 is left empty, so the listing has to step over a gap and go on to position 6
    // rather than stop at the first empty entry.
    localtab[6] = SymbolEntry{"buffer", Ptrar2, Int, -32768, 12};
    localend = 3;   // entries above localend are listed too
}

}  // namespace

TEST(Listings, LocalsInTheFileForm) {
    withlocals();
    // Offsets are listed in decimal and sizes in hexadecimal, so size 12 appears as C. A minus
    // sign takes a column of its own and shifts the size one place right.
    EXPECT_EQ(filelisting(listlocals),
              "* \n"
              "* Local Symbols\n"
              "* \n"
              "*    Symbol   RefersTo   Type  Offset   Size \n"
              "* \n"
              "*    a        Variable   Int    6       0\n"
              "*    b        Pointer    Char   4       1\n"
              "*    i        Variable   Char   -4       0\n"
              "*    out      Label      Unk    12      0\n"
              "*    buffer   Ptrar2     Int    32768   C\n");
}

TEST(Listings, LocalsInThePlainForm) {
    withlocals();
    localtab[6] = SymbolEntry{};
    EXPECT_EQ(plainlisting(listlocals),
              "       \n Local Symbols\n\n"
              "          Symbol   RefersTo   Type  Offset   Size \n\n"
              "    a        Variable   Int    6       0\n"
              "    b        Pointer    Char   4       1\n"
              "    i        Variable   Char   -4       0\n"
              "    out      Label      Unk    12      0\n");
}

TEST(Listings, NoneUsed) {
    freshstate();
    optctext = 1;
    EXPECT_EQ(filelisting(listlocals), "* \n* Local Symbols\n* \n*    None used.\n* \n");
    EXPECT_EQ(plainlisting(listlocals), "       \n Local Symbols\n\n           None used.\n\n");
    EXPECT_EQ(filelisting(listglobals), "* \n* Global Symbols\n* \n*    None used.\n* \n");
}

TEST(Listings, GlobalsInSlotOrderAndFunctionsWithoutFields) {
    freshstate();
    optctext = 1;
    declareglobal("main", Function, Int, 3, 1);
    declareglobal("a", Array, Int, 10, 1);
    declareglobal("m", Array, Int, 12, 4);
    declareglobal("abc", Variable, Char, 1, 0);
    declareglobal("s", Ptrar1, Char, 3, 16);
    // A size is listed as 16-bit hexadecimal, so -1 appears as FFFF, and the 16 of s as 10.
    declareglobal("neg", Variable, Int, 1, -1);
    EXPECT_EQ(filelisting(listglobals),
              "* \n"
              "* Global Symbols\n"
              "* \n"
              "*    Symbol   RefersTo   Type  Offset   Size \n"
              "* \n"
              "*    abc      Variable   Char   1       0\n"      // slot 38
              "*    neg      Variable   Int    1       FFFF\n"   // slot 58
              "*    a        Array      Int    10      1\n"      // slot 97
              "*    m        Array      Int    12      4\n"      // slot 109
              "*    s        Ptrar1     Char   3       10\n"     // slot 115
              "*    main     Function\n");                      // slot 165
}

TEST(Listings, MacrosInBothForms) {
    freshstate();
    optctext = 1;
    // Names and texts alternate, each closed by a zero. The literals are split because "\010" in
    // one piece would be read as a single octal character instead of a zero followed by 10.
    const char table[] = "N\0" "10\0" "MSG\0" "\"hi\"\0";
    std::memcpy(macrotab, table, sizeof table);
    EXPECT_EQ(filelisting(listmacros),
              "* \n* Macros\n* \n*    Name     Definition \n* \n"
              "*    N        10\n"
              "*    MSG      \"hi\"\n");
    EXPECT_EQ(plainlisting(listmacros),
              "       \n Macros\n\n"
              "          Name     Definition \n\n"
              "    N        10\n"
              "    MSG      \"hi\"\n");
}

TEST(Listings, TheFirstMacroLineIsWrittenWhenThereIsNone) {
    freshstate();
    optctext = 1;
    // Unlike the symbol listings, an empty macro table gives no "None used." line but one line
    // with a blank name and text.
    EXPECT_EQ(filelisting(listmacros), "* \n* Macros\n* \n*    Name     Definition \n* \n*             \n");
}

TEST(Listings, AMacroNameEndingOnTheLastByteOfTheTableHasAnEmptyText) {
    freshstate();
    optctext = 1;
    // "A", a zero, 994 digits, a zero, then "XY" whose zero is byte 999.
    macrotab[0] = 'A';
    std::memset(macrotab + 2, '1', 994);
    macrotab[997] = 'X';
    macrotab[998] = 'Y';
    EXPECT_EQ(macrotab[999], 0);
    std::string text = filelisting(listmacros);
    // The text of XY would begin at byte 1000, past the table, so it has to be listed as empty
    // without reading on.
    std::string expected = "* \n* Macros\n* \n*    Name     Definition \n* \n*    A        " +
                           std::string(994, '1') + "\n*    XY       \n";
    EXPECT_EQ(text, expected);
    macrotab[999] = 'Z';   // a name that runs into the end of the table
    // With no zero left to close it, the name must end with the table: X, Y and Z from bytes 997
    // to 999. The last 16 characters of the listing are exactly that line with the newline before
    // it.
    text = filelisting(listmacros);
    EXPECT_EQ(text.substr(text.size() - 16), "\n*    XYZ      \n");
}

TEST(Listings, NothingWithoutOptionC) {
    withlocals();
    // This has to follow withlocals, which turns the option on. Both symbol tables hold entries,
    // so the empty results come from the option and not from empty tables.
    optctext = 0;
    declareglobal("a", Variable, Int, 1, 0);
    EXPECT_EQ(filelisting(listlocals), "");
    EXPECT_EQ(filelisting(listglobals), "");
    EXPECT_EQ(filelisting(listmacros), "");
    EXPECT_EQ(plainlisting(listlocals), "");
}
