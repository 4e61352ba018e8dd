// The literal pool: its line splitting, its capacity and its internal checks.
#include <gtest/gtest.h>

#include "common/state.h"
#include "declarations/declarations.h"
#include "input/input.h"
#include "support/harness.h"

namespace {

// Fills the pool with count values of the given size at the positions writepool reads.
void fillpool(int16 size, int count, int first) {
    litcount = 0;
    for (int i = 0; i < count; i++) {
        // putlit stores at litcount without moving it, so the step is made here. Words take two
        // positions: nine of them leave litcount at 18.
        putlit(size, int16(first + i));
        litcount = int16(litcount + size);
    }
}

std::string pooltext(int16 size) {
    captureoutput();
    writepool(size);
    return capturedoutput();
}

}  // namespace

TEST(WritePool, ByteLinesHoldTwelveValues) {
    freshstate();
    fillpool(1, 13, 1);
    EXPECT_EQ(pooltext(1),
              "       BYTE    1,2,3,4,5,6,7,8,9,10,11,12\n"
              "       BYTE    13\n");
}

TEST(WritePool, DataLinesHoldEightValuesFromEverySecondPosition) {
    freshstate();
    fillpool(2, 9, -3);
    // The unused second cell of each word must never be written out.
    littab[1] = 999;
    EXPECT_EQ(pooltext(2),
              "       DATA    -3,-2,-1,0,1,2,3,4\n"
              "       DATA    5\n");
}

TEST(WritePool, ExactlyFullLineStartsNoEmptyLine) {
    freshstate();
    // 24 values are two full lines of twelve; a third BYTE with nothing after it must not appear.
    fillpool(1, 24, 0);
    EXPECT_EQ(pooltext(1),
              "       BYTE    0,1,2,3,4,5,6,7,8,9,10,11\n"
              "       BYTE    12,13,14,15,16,17,18,19,20,21,22,23\n");
    fillpool(2, 8, 100);
    EXPECT_EQ(pooltext(2), "       DATA    100,101,102,103,104,105,106,107\n");
}

TEST(WritePool, EmptyPoolWritesNothing) {
    freshstate();
    EXPECT_EQ(pooltext(1), "");
    EXPECT_EQ(pooltext(2), "");
}

TEST(WritePool, ValuesAreWrittenWholeInSignedDecimal) {
    freshstate();
    litcount = 0;
    // A cell keeps the full value: 300 is not cut to a byte though the size is 1.
    putlit(1, 300);
    litcount = 1;
    putlit(1, -32768);
    litcount = 2;
    EXPECT_EQ(pooltext(1), "       BYTE    300,32768\n");
}

TEST(LiteralPool, PutlitStoresWithoutAdvancing) {
    freshstate();
    litcount = 7;
    putlit(2, 1234);
    EXPECT_EQ(litcount, 7);
    // getlit takes the position first, then the size; both sizes read the same cell, and 1234
    // comes back whole even as a byte.
    EXPECT_EQ(getlit(7, 2), 1234);
    EXPECT_EQ(getlit(7, 1), 1234);
}

// The last two cells are never used: a value is stored only below position 4094.
TEST(LiteralPool, InitialValuesStopAtTheLimit) {
    freshstate();
    usesource("5, 6, 7\n");
    // One word still fits: 4092 + 2 = 4094. The 6 is then refused, which leaves litcount and cell
    // 4094 alone but still takes remaining from 2 to 1.
    litcount = 4092;
    int16 remaining = 3;
    EXPECT_EQ(initvalue(2, Array, remaining), 0);
    EXPECT_EQ(litcount, 4094);
    EXPECT_EQ(littab[4092], 5);
    EXPECT_EQ(nerrors, 0);
    EXPECT_EQ(remaining, 2);
    captureoutput();
    EXPECT_EQ(accepttext(","), 1);
    EXPECT_EQ(initvalue(2, Array, remaining), 0);
    std::string out = capturedoutput();
    EXPECT_EQ(litcount, 4094);
    EXPECT_EQ(littab[4094], 0);
    EXPECT_EQ(nerrors, 1);
    EXPECT_EQ(remaining, 1);   // a value that did not fit still counts as an element
    EXPECT_NE(out.find("!! Error : Compiler table overflow.\n"), std::string::npos);
}

TEST(LiteralPool, ByteValueFitsAtTheLastFreePosition) {
    freshstate();
    usesource("'a' 'b'\n");
    // Position 4093 is the last below the limit; 'a' (97) takes it, and 'b' then finds no room. No
    // comma is needed between them, since initvalue reads one value and leaves separators to its
    // caller.
    litcount = 4093;
    int16 remaining = 5;
    initvalue(1, Array, remaining);
    EXPECT_EQ(littab[4093], 97);
    EXPECT_EQ(litcount, 4094);
    EXPECT_EQ(nerrors, 0);
    initvalue(1, Array, remaining);
    EXPECT_EQ(litcount, 4094);
    EXPECT_EQ(nerrors, 1);
}

TEST(LiteralPoolDeathTest, PutlitWithAnUnknownSizeEndsTheRun) {
    freshstate();
    // EXPECT_EXIT runs the statement in a child process, so the exit ends the child and not the
    // test program; the message is matched against the child's standard error.
    EXPECT_EXIT(putlit(3, 1), testing::ExitedWithCode(1), "putlit: Unknown size \"3\"!");
}

TEST(LiteralPoolDeathTest, GetlitWithAnUnknownTypeEndsTheRun) {
    freshstate();
    EXPECT_EXIT(getlit(0, -4), testing::ExitedWithCode(1), "getlit: Unknown type \"-4\"!");
}

TEST(LiteralPoolDeathTest, WritepoolWithAnUnknownSizeEndsTheRun) {
    freshstate();
    // The pool must not be empty: with no values writepool writes nothing and would not reach
    // getlit, whose message shows that the bad size is found there.
    fillpool(1, 2, 1);
    EXPECT_EXIT(writepool(0), testing::ExitedWithCode(1), "getlit: Unknown type \"0\"!");
}
