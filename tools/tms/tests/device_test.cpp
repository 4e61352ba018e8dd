// The console device at >FFF0 to >FFFF, and the run-time faults.

#include <gtest/gtest.h>

#include "machine.h"

namespace {

using tmstest::Machine;

// ASSERT_EQ needs a function returning void. A failure leaves just this helper; the calling test
// goes on to its own checks.
void steps(Machine& m, int n) {
    for (int i = 0; i < n; ++i) ASSERT_EQ(m.cpu.step(), tms::Stop::None);
}

TEST(Console, ByteWriteGivesTheByteAndWordWriteItsLowByte) {
    Machine m("MOVB R1,@>FFF0\nMOV R1,@>FFF0\nMOVB R2,@>FFF0");
    // The byte writes send the left bytes >41 and >0A; the word write sends >42, the right byte of
    // R1.
    m.set("R1=4142 R2=0A00");
    steps(m, 3);
    EXPECT_EQ(m.console.output, "AB\n");
}

TEST(Console, ReadsGiveTheInputBytesThenFFFF) {
    // The length is given because the input holds a zero byte, which would end a plain C string.
    // Input byte >FF arrives as >00FF and so differs from the >FFFF at the end.
    Machine m("MOV @>FFF2,R1\nMOV @>FFF2,R2\nMOV @>FFF2,R3\nMOV @>FFF2,R4", std::string("z\xFF\0", 3));
    steps(m, 4);
    m.expect("R1=007A R2=00FF R3=0000 R4=FFFF L>");
}

TEST(Console, ReadyWordTellsWhetherInputWaitsWithoutTakingIt) {
    Machine m("MOV @>FFF4,R1\nMOV @>FFF4,R2\nMOV @>FFF2,R3\nMOV @>FFF4,R4", "q");
    steps(m, 4);
    m.expect("R1=0001 R2=0001 R3=0071 R4=0000 EQ");
}

TEST(Console, OnlySourceOperandReadsTakeInput) {
    // The destinations of A and C are read too, but they are not source operands.
    Machine m("A R1,@>FFF2\nC R1,@>FFF2\nC @>FFF2,R1\nMOV @>FFF2,R2", "xy");
    m.set("R1=0001");
    steps(m, 4);
    // C with the device as source took the x, so y is left for MOV. Had either destination read
    // taken a byte, R2 would not be >0079.
    m.expect("R2=0079 L> A>");
}

TEST(Console, ByteReadOfTheInputWordTakesAByte) {
    Machine m("MOVB @>FFF3,R1\nMOV @>FFF2,R2", "kl");
    steps(m, 2);
    m.expect("R1=6B00 R2=006C L> A> OP");  // OP is the MOVB's: MOV leaves it
}

TEST(Console, OutputAndExitRegistersReadAsZero) {
    Machine m("MOV @>FFF0,R1\nMOV @>FFF6,R2\nMOV @>FFF8,R3", "abc");
    // Filled beforehand, so that the zeros can be seen to come from the reads.
    m.set("R1=1111 R2=2222 R3=3333");
    steps(m, 3);
    m.expect("R1=0000 R2=0000 R3=0000 EQ");
    EXPECT_FALSE(m.memory.exitstatus());
}

TEST(Console, WordWriteToFFF6EndsTheRunWithItsLowByte) {
    // R1 has different halves, >01 and >07, to show which one is used. JMP $ would keep the run
    // going to its limit if the word write did not end it.
    Machine m("LI R1,>0107\nMOVB R1,@>FFF6\nMOVB R1,@>FFF0\nMOV R1,@>FFF6\nJMP $");
    tms::RunResult result = m.cpu.run(100);
    EXPECT_EQ(result.stop, tms::Stop::Exited);
    EXPECT_EQ(result.status, 7);
    // The instruction that ends the run is counted.
    EXPECT_EQ(result.executed, 4u);
    EXPECT_EQ(m.console.output, "\x01");  // the byte write to >FFF6 was no exit
}

TEST(Console, DeviceWordsAreNotMemory) {
    Machine m("MOV R1,@>FFF2\nMOV R1,@>FFFA\nMOV @>FFFA,R2\nMOV @>FFF2,R3");
    m.set("R1=1234");
    steps(m, 4);
    // Neither write can be read back: >FFFA gives 0, and >FFF2 gives the end-of-input value.
    m.expect("R2=0000 R3=FFFF L>");
}

// ---- faults ----

class IllegalWord : public testing::TestWithParam<uint16_t> {};

TEST_P(IllegalWord, StopsWithItsAddress) {
    char line[32];
    // CLR puts the illegal word at >0102, so the test can tell its address from the start of the
    // program.
    std::snprintf(line, sizeof line, "CLR R1\nDATA >%04X", GetParam());
    Machine m(line);
    tms::RunResult result = m.cpu.run(100);
    EXPECT_EQ(result.stop, tms::Stop::Illegal);
    EXPECT_EQ(result.pc, 0x0102);
    EXPECT_EQ(result.word, GetParam());
    char expected[80];
    std::snprintf(expected, sizeof expected, "kestrel-tms: illegal instruction >%04X at PC >0102", GetParam());
    EXPECT_EQ(tms::faultmessage(result), expected);
}

// The opcodes that no instruction has: >0000->01FF, >0320->033F, >0780->07FF, >0C00->0FFF.
INSTANTIATE_TEST_SUITE_P(Faults, IllegalWord,
                         testing::Values(0x0000, 0x01FF, 0x0320, 0x033F, 0x0780, 0x07FF, 0x0C00, 0x0FFF));

TEST(Faults, TheNeighboursOfIllegalWordsExecute) {
    // >0200 LI R0, >0300 LIMI, >0340 IDLE, >077F ABS, >0800 SRA, >1000 JMP
    Machine m("DATA >0200,0\nDATA >0300,0\nDATA >077F\nDATA >0800\nDATA >1000");
    // >077F ends in the bits 11 1111, T 3 and register 15, which makes it ABS *R15+; R15 is
    // therefore used as an address.
    m.set("R15=0001");
    steps(m, 5);
    // The five instructions fill 2 + 2 + 1 + 1 + 1 = 7 words, and the final JMP has displacement
    // 0.
    EXPECT_EQ(m.cpu.pc, 0x010E);
}

TEST(Faults, IllegalWordExecutedByX) {
    Machine m("X R1");
    tms::RunResult result = m.cpu.run(10);
    EXPECT_EQ(result.stop, tms::Stop::Illegal);
    // The address reported is that of the X, since the word itself came from R1.
    EXPECT_EQ(result.pc, 0x0100);
    EXPECT_EQ(result.word, 0x0000);
}

TEST(Faults, ExecutionOutsideTheImage) {
    Machine m("B @>2000");
    tms::RunResult result = m.cpu.run(10);
    EXPECT_EQ(result.stop, tms::Stop::Outside);
    EXPECT_EQ(result.pc, 0x2000);
    EXPECT_EQ(tms::faultmessage(result), "kestrel-tms: execution outside the loaded image at PC >2000");
    // One word below the start of the code, to check the lower bound as well.
    Machine low("B @>00FE");
    EXPECT_EQ(low.cpu.run(10).stop, tms::Stop::Outside);
}

TEST(Faults, JumpOffTheEndOfTheImage) {
    Machine m("CLR R1");
    tms::RunResult result = m.cpu.run(10);
    EXPECT_EQ(result.stop, tms::Stop::Outside);
    EXPECT_EQ(result.pc, 0x0102);
    // CLR and the attempt at >0102 both count.
    EXPECT_EQ(result.executed, 2u);
}

// "BL R15" runs the word held in R15; the workspace may be executed wherever it lies.
TEST(Faults, TheWorkspaceMayBeExecuted) {
    // BL puts >0102 in R11 and jumps to >801E; the word there returns to the MOV, which exits with
    // 5. This works only if the outside check lets the workspace through.
    Machine m("BL R15\nMOV R1,@>FFF6");
    m.set("R15=045B R1=0005");  // R15 holds B *R11
    tms::RunResult result = m.cpu.run(10);
    EXPECT_EQ(result.stop, tms::Stop::Exited);
    EXPECT_EQ(result.status, 5);
}

TEST(Faults, InstructionLimit) {
    Machine m("JMP $");
    tms::RunResult result = m.cpu.run(1000);
    EXPECT_EQ(result.stop, tms::Stop::Limit);
    EXPECT_EQ(result.executed, 1000u);
    EXPECT_EQ(tms::faultmessage(result), "kestrel-tms: instruction limit of 1000 reached at PC >0100");
}

TEST(Faults, ChainOfXReachesTheLimit) {
    Machine m("X R1");
    m.set("R1=0481");  // X R1 again, for ever
    // Every X in the chain is a step of its own, so the limit can end it; following the chain
    // inside one step would not return.
    EXPECT_EQ(m.cpu.run(50).stop, tms::Stop::Limit);
}

TEST(Faults, IdleWaitsForAnInterruptThatNeverComes) {
    Machine m("IDLE");
    tms::RunResult result = m.cpu.run(10);
    // IDLE stops the run at once instead of using up the limit.
    EXPECT_EQ(result.stop, tms::Stop::Idle);
    EXPECT_EQ(tms::faultmessage(result), "kestrel-tms: IDLE at PC >0100: no interrupt can wake the processor");
}

}  // namespace
