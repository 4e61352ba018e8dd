// The statement parser's bookkeeping: the kind it records for each statement,
// the state a compound statement leaves behind, when a goto is refused, the
// case records given back at start-up, and the loop queue.
#include <gtest/gtest.h>

#include <string>

#include "codegen/codegen.h"
#include "common/state.h"
#include "driver/driver.h"
#include "statements/control.h"
#include "statements/statements.h"
#include "support/harness.h"
#include "symbols/symbols.h"

namespace {

bool reported(const std::string& output, const char* message) {
    return output.find(std::string("!! Error : ") + message) != std::string::npos;
}

// Starts a function body in the state the function definition leaves for it,
// with a global int x to compute with.
void startbody(const std::string& source) {
    freshstate();
    captureoutput();
    declareglobal("x", Variable, Int, 1, 0);
    usesource(source);
}

struct KindCase {
    const char* source;
    int16 kind;
};

const KindCase kindcases[] = {
    {"if (x) x = 1; else x = 2;", KindIf},
    {"while (x) break;", KindWhile},
    {"return;", KindReturn},
    {"#asm\n MOV R1,R2\n#endasm", KindAsm},
    {"x = 1, x;", KindExpression},
    {"do x--; while (x);", KindDo},
    {"for (;;) continue;", KindFor},
    {"switch (x) { case 1: x = 2; default: ; }", KindSwitch},
    {"goto out;", KindGoto},
    {"out: x = 1;", KindLabel},
    {"{ x = 1; return; }", KindReturn},   // a block records the kind of its last statement
};

TEST(Statements, ParsestatementReturnsAndRecordsTheKindOfTheStatement) {
    for (const KindCase& c : kindcases) {
        SCOPED_TRACE(c.source);
        startbody(c.source);
        EXPECT_EQ(parsestatement(), c.kind);
        EXPECT_EQ(stmtkind, c.kind);
        EXPECT_EQ(nerrors, 0);
        capturedoutput();
    }
}

TEST(Statements, EmptyStatementAndBlockLeaveTheKindUnchanged) {
    for (const char* source : {";", "{ }", "{ int a; }"}) {
        SCOPED_TRACE(source);
        startbody(source);
        stmtkind = KindGoto;
        EXPECT_EQ(parsestatement(), KindGoto);
        EXPECT_EQ(nerrors, 0);
        capturedoutput();
    }
}

TEST(Statements, ParsestatementAtTheEndOfTheInputWritesNothing) {
    startbody("");
    ASSERT_TRUE(eofflag);
    stmtkind = KindIf;
    EXPECT_EQ(parsestatement(), 0);
    EXPECT_EQ(capturedoutput(), "");
}

TEST(Statements, CompoundStatementRestoresTheBlockState) {
    startbody("{ int a; { int b; b = 1; } a = 2; }");
    int16 mark = localend;
    parsestatement();
    EXPECT_EQ(blockdepth, 0);
    EXPECT_EQ(stackoff, 0);
    EXPECT_EQ(blockalloc, -1);
    EXPECT_EQ(localend, mark);
    EXPECT_EQ(nestedalloc, 2);   // the inner block's allocation, recorded when it was closed
    EXPECT_EQ(nerrors, 0);
    capturedoutput();
}

TEST(Statements, LabelsOfABlockOutliveIt) {
    startbody("{ { inner: x = 1; } goto inner; }");
    parsestatement();
    EXPECT_EQ(nerrors, 0);
    // The goto names the label number taken by the definition, not its own.
    EXPECT_EQ(capturedoutput(),
              "C$1\n"
              "       LI      8, 1\n"
              "       MOV     8, @X\n"
              "       B       @C$1\n");
}

// A nested block that only declares never closes its declarations, so it moves
// no stack and sets no nestedalloc: a goto after it is accepted.
TEST(Statements, NestedallocIsSetOnlyWhenABlocksDeclarationsAreClosed) {
    startbody("{ { int t; } goto out; out: ; }");
    parsestatement();
    EXPECT_EQ(nestedalloc, 0);
    EXPECT_EQ(gotoused, 1);
    EXPECT_EQ(nerrors, 0);
    capturedoutput();

    startbody("{ { int t; t = 1; } goto out; out: ; }");
    parsestatement();
    EXPECT_EQ(nestedalloc, 2);
    EXPECT_EQ(gotoused, 0);
    EXPECT_EQ(nerrors, 1);   // "Construct used out of context."
    capturedoutput();
}

TEST(Statements, StartupGivesBackTheRecordsOfStrayCases) {
    startbody("{ case 1: ; case 2: ; }");
    parsestatement();
    EXPECT_EQ(nerrors, 2);   // each case outside a switch is reported
    capturedoutput();

    std::string body = "switch (x) {\n";
    for (int i = 1; i <= 60; i++) body += "case " + std::to_string(i) + ": ;\n";
    body += "}";
    startbody(body);
    parsestatement();
    EXPECT_EQ(nerrors, 0);   // all 60 records are free again
    capturedoutput();
}

}  // namespace

// ---- Loop queue -----------------------------------------------------------------------------

TEST(LoopQueue, FramesCarryTheStackOffsetAndTwoLabels) {
    freshstate();
    stackoff = -4;
    labelno = 10;
    LoopFrame frame{};
    EXPECT_EQ(pushloop(frame), 1);
    EXPECT_EQ(frame.stackoffset, -4);
    EXPECT_EQ(frame.continuelabel, 11);
    EXPECT_EQ(frame.exitlabel, 12);
    EXPECT_EQ(labelno, 12);
    LoopFrame* top = innermostframe();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->exitlabel, 12);
    EXPECT_NE(top, &frame) << "the queue holds a copy";
}

TEST(LoopQueue, ContinuePassesOverSwitchesAndBreakDoesNot) {
    freshstate();
    LoopFrame loop{}, sw{};
    pushloop(loop);    // labels 1, 2
    pushloop(sw);      // labels 3, 4
    clearcontinue();
    EXPECT_EQ(sw.continuelabel, 3) << "the switch's own copy keeps its label";
    ASSERT_NE(innermostframe(), nullptr);
    EXPECT_EQ(innermostframe()->exitlabel, 4);
    ASSERT_NE(innermostloop(), nullptr);
    EXPECT_EQ(innermostloop()->continuelabel, 1);
    popframe();
    popframe();
    popframe();   // on an empty queue: nothing
    captureoutput();
    EXPECT_EQ(innermostframe(), nullptr);
    EXPECT_EQ(nerrors, 1);
    std::string text = capturedoutput();
    EXPECT_TRUE(reported(text, "Construct used out of context."));
}

TEST(LoopQueue, ContinueInASwitchOutsideEveryLoopIsOutOfContext) {
    freshstate();
    LoopFrame sw{};
    pushloop(sw);
    clearcontinue();
    captureoutput();
    EXPECT_EQ(innermostloop(), nullptr);
    EXPECT_TRUE(reported(capturedoutput(), "Construct used out of context."));
    EXPECT_NE(innermostframe(), nullptr);
}

TEST(LoopQueue, NineteenFramesFitAndARefusedSwitchChangesNoFrame) {
    freshstate();
    captureoutput();
    LoopFrame frames[20]{};
    for (int i = 0; i < 19; i++) ASSERT_EQ(pushloop(frames[i]), 1) << i;
    EXPECT_EQ(nerrors, 0);
    EXPECT_EQ(pushloop(frames[19]), 0);
    EXPECT_EQ(nerrors, 1);
    EXPECT_EQ(frames[19].continuelabel, 39) << "the refused frame is still filled";
    EXPECT_EQ(frames[19].exitlabel, 40);
    EXPECT_EQ(labelno, 40);
    ASSERT_NE(innermostloop(), nullptr);
    EXPECT_EQ(innermostloop()->continuelabel, 37) << "a refused switch changes no frame";
    popframe();   // the refused statement's pop removes the enclosing frame
    EXPECT_EQ(innermostframe()->exitlabel, 36);
    EXPECT_TRUE(reported(capturedoutput(), "Compiler table overflow."));
}
