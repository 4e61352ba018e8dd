// Clock cycles against sums worked by hand from the TMS9900 data manual's instruction
// execution times, with no wait states. Each case gives the base time of every instruction
// (its C column) plus the address time of each general operand:
//   Rn 0   *Rn 4   *Rn+ 6 (byte) or 8 (word)   @addr and @addr(Rn) 8
// A sum is written out beside its total, and the test checks the two agree before it runs
// the code, so a slip in the table shows as such. The workspace is at >8000 (machine.h).

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "machine.h"
#include "testnames.h"

namespace {

using tmstest::Machine;

struct TimingCase {
    const char* code;
    const char* before;
    int steps;
    uint64_t cycles;
    const char* sum;  // how the total was worked out, e.g. "14 + 8 + 8"
};

void PrintTo(const TimingCase& c, std::ostream* out) {
    *out << c.code << " [" << c.before << "] = " << c.sum;
}

// The value of a sum of products of whole numbers, such as "12 + 3*10 - 4".
long evaluate(const std::string& sum) {
    long total = 0;
    long term = 1;
    int sign = 1;
    std::istringstream in(sum);
    for (;;) {
        long factor = 0;
        if (!(in >> factor)) {
            ADD_FAILURE() << "bad sum " << sum;
            return -1;
        }
        term *= factor;
        char op = 0;
        if (!(in >> op) || op == '+' || op == '-') {
            total += sign * term;
            term = 1;
            sign = op == '-' ? -1 : 1;
            if (op == 0) return total;
        } else if (op != '*') {
            ADD_FAILURE() << "bad sum " << sum;
            return -1;
        }
    }
}

class Timing : public testing::TestWithParam<TimingCase> {};

TEST_P(Timing, TakesTheCyclesOfTheDataManual) {
    const TimingCase& c = GetParam();
    ASSERT_EQ(evaluate(c.sum), static_cast<long>(c.cycles)) << "the table's sum and total disagree";
    Machine m(c.code);
    m.set(c.before);
    for (int i = 0; i < c.steps; ++i) ASSERT_EQ(m.cpu.step(), tms::Stop::None) << "step " << i;
    EXPECT_EQ(m.cpu.cycles, c.cycles);
}

std::string name(const testing::TestParamInfo<TimingCase>& info) {
    return tmstest::casename(info.index, info.param.code);
}

// Format I: 14 each, with the source's and the destination's address times; the byte
// forms take 6 for an auto-increment, the word forms 8.
const TimingCase kdual[] = {
    {"MOV R1,R2", "", 1, 14, "14"},
    {"MOV *R1,R2", "R1=9000", 1, 18, "14 + 4"},
    {"MOV *R1+,R2", "R1=9000", 1, 22, "14 + 8"},
    {"MOVB *R1+,R2", "R1=9000", 1, 20, "14 + 6"},
    {"MOV @>9000,R2", "", 1, 22, "14 + 8"},
    {"MOV @2(R1),R2", "R1=9000", 1, 22, "14 + 8"},
    {"MOV R1,*R2", "R2=9000", 1, 18, "14 + 0 + 4"},
    {"MOV R1,*R2+", "R2=9000", 1, 22, "14 + 0 + 8"},
    {"MOVB R1,*R2+", "R2=9000", 1, 20, "14 + 0 + 6"},
    {"MOV @>9000,@>9002", "", 1, 30, "14 + 8 + 8"},
    {"MOVB *R1+,*R2+", "R1=9000 R2=9100", 1, 26, "14 + 6 + 6"},
    {"A *R1+,@4(R2)", "R1=9000 R2=9100", 1, 30, "14 + 8 + 8"},
    {"SOCB *R1+,*R1+", "R1=9000", 1, 26, "14 + 6 + 6"},
    {"SZC R1,R2\nSOC R1,R2\nS R1,R2\nC R1,R2\nA R1,R2", "", 5, 70, "5*14"},
    {"SZCB R1,R2\nSOCB R1,R2\nSB R1,R2\nCB R1,R2\nAB R1,R2", "", 5, 70, "5*14"},
    {"MOVB R1,@>9001\nCB @>9001,*R3", "R3=9000", 2, 48, "14 + 0 + 8 + 14 + 8 + 4"},
};
INSTANTIATE_TEST_SUITE_P(DualOperand, Timing, testing::ValuesIn(kdual), name);

// Formats III, IV and IX: the source's address time only (the destination is a register).
// DIV takes 16 when it overflows, else 92 to 124 by the data: counted as 124.
const TimingCase kformat3[] = {
    {"COC R1,R2\nCZC R1,R2\nXOR R1,R2", "", 3, 42, "14 + 14 + 14"},
    {"XOR *R1+,R2", "R1=9000", 1, 22, "14 + 8"},
    {"COC @>9000,R2", "", 1, 22, "14 + 8"},
    {"MPY R1,R2", "R1=1234 R2=5678", 1, 52, "52"},
    {"MPY *R1+,R2", "R1=9000", 1, 60, "52 + 8"},
    {"MPY @>9000,R2", "", 1, 60, "52 + 8"},
    {"DIV R1,R2", "R1=0007 R2=0000 R3=0017", 1, 124, "124"},
    {"DIV *R1,R2", "R1=9000 @9000=0007 R2=0000 R3=0017", 1, 128, "124 + 4"},
    {"DIV R1,R2", "R1=0002 R2=0002", 1, 16, "16"},
    {"DIV @>9000,R2", "@9000=0000 R2=0000", 1, 24, "16 + 8"},
    {"XOP R1,1", "@0044=A000 @0046=0300", 1, 36, "36"},
    {"XOP @>9000,2", "@0048=A000 @004A=0300", 1, 44, "36 + 8"},
    {"LDCR R1,1", "", 1, 22, "20 + 2*1"},
    {"LDCR R1,8", "", 1, 36, "20 + 2*8"},
    {"LDCR *R1+,8", "R1=9000", 1, 42, "20 + 2*8 + 6"},
    {"LDCR *R1+,9", "R1=9000", 1, 46, "20 + 2*9 + 8"},
    {"LDCR R1,15", "", 1, 50, "20 + 2*15"},
    {"LDCR R1,0", "", 1, 52, "52"},
    {"STCR R1,1\nSTCR R1,7", "", 2, 84, "42 + 42"},
    {"STCR R1,8", "", 1, 44, "44"},
    {"STCR *R1+,8", "R1=9000", 1, 50, "44 + 6"},
    {"STCR R1,9\nSTCR R1,15", "", 2, 116, "58 + 58"},
    {"STCR R1,0", "", 1, 60, "60"},
    {"STCR *R1+,0", "R1=9000", 1, 68, "60 + 8"},
};
INSTANTIATE_TEST_SUITE_P(FormatsIIIIVandIX, Timing, testing::ValuesIn(kformat3), name);

// Format V: 12 + 2 per bit for a count in the instruction; a count of 0 takes R0's low four
// bits N: 20 + 2N, and 52 when N is 0 (a shift by 16).
const TimingCase kshifts[] = {
    {"SRA R1,1", "R1=8001", 1, 14, "12 + 2*1"},
    {"SLA R1,15", "R1=0001", 1, 42, "12 + 2*15"},
    {"SRL R1,4\nSRC R1,8", "R1=1234", 2, 48, "12 + 2*4 + 12 + 2*8"},
    {"SRL R1,0", "R0=0004 R1=00F0", 1, 28, "20 + 2*4"},
    {"SRA R1,0", "R0=FFF1 R1=8000", 1, 22, "20 + 2*1"},
    {"SRC R1,0", "R0=0000 R1=8001", 1, 52, "52"},
    {"SLA R1,0", "R0=FFF0 R1=0001", 1, 52, "52"},
};
INSTANTIATE_TEST_SUITE_P(Shifts, Timing, testing::ValuesIn(kshifts), name);

// Format VI, with the operand's address time. ABS takes 12 for a positive operand and 14
// for a negative one (the negation).
const TimingCase ksingle[] = {
    {"CLR R1\nSETO R2\nINV R3\nINC R4\nINCT R5\nDEC R6\nDECT R7\nSWPB R8", "", 8, 80, "8*10"},
    {"CLR *R1+", "R1=9000", 1, 18, "10 + 8"},
    {"INC @>9000", "", 1, 18, "10 + 8"},
    {"DEC @2(R1)", "R1=9000", 1, 18, "10 + 8"},
    {"SWPB *R1", "R1=9000", 1, 14, "10 + 4"},
    {"NEG R1", "R1=0001", 1, 12, "12"},
    {"NEG *R1+", "R1=9000", 1, 20, "12 + 8"},
    {"ABS R1", "R1=0005", 1, 12, "12"},
    {"ABS R1", "R1=0000", 1, 12, "12"},
    {"ABS R1", "R1=FFFB", 1, 14, "14"},
    {"ABS *R1", "R1=9000 @9000=8000", 1, 18, "14 + 4"},
    {"ABS @>9000", "@9000=0001", 1, 20, "12 + 8"},
    {"B *R1", "R1=0200", 1, 12, "8 + 4"},
    {"B @>0300", "", 1, 16, "8 + 8"},
    {"BL @>0300", "", 1, 20, "12 + 8"},
    {"BL *R12", "R12=0400", 1, 16, "12 + 4"},
    {"BL R15", "", 1, 12, "12"},
    {"BLWP @>9000", "@9000=A000 @9002=0300", 1, 34, "26 + 8"},
    {"BLWP *R1", "R1=9000 @9000=A000 @9002=0300", 1, 30, "26 + 4"},
};
INSTANTIATE_TEST_SUITE_P(SingleOperand, Timing, testing::ValuesIn(ksingle), name);

// X takes 8 and its operand's address time; the instruction it executes takes its own time
// less 4, the fetch that X has already made.
const TimingCase kexecute[] = {
    {"X R2", "R2=0581", 2, 14, "8 + 10 - 4"},                         // INC R1
    {"X @>9000", "@9000=C0B1 R1=9100", 2, 34, "8 + 8 + 14 + 8 - 4"},  // MOV *R1+,R2
    {"X R2\nDATA >1234", "R2=0201", 2, 16, "8 + 12 - 4"},             // LI R1,>1234
    {"X R2", "R2=1005", 2, 14, "8 + 10 - 4"},                         // JMP, taken
    {"X R2", "R2=0483 R3=0581", 3, 18, "8 + 8 - 4 + 10 - 4"},         // X R3, INC R1
};
INSTANTIATE_TEST_SUITE_P(Execute, Timing, testing::ValuesIn(kexecute), name);

// Formats VIII and VII, the jumps (10 taken, 8 not) and the CRU bit instructions.
const TimingCase kother[] = {
    {"LI R1,5\nAI R1,1\nANDI R1,>F\nORI R1,>10\nCI R1,>16", "", 5, 68, "12 + 14 + 14 + 14 + 14"},
    {"STWP R1\nSTST R2\nLWPI >8000\nLIMI 0", "", 4, 42, "8 + 8 + 10 + 16"},
    {"RSET\nCKON\nCKOF\nLREX", "", 4, 48, "4*12"},
    {"RTWP", "R13=8000 R14=0200 R15=0000", 1, 14, "14"},
    {"JMP $+2", "", 1, 10, "10"},
    {"NOP", "", 1, 10, "10"},
    {"JEQ $+4", "", 1, 8, "8"},
    {"JEQ $+4", "EQ", 1, 10, "10"},
    {"JNE $+2\nJGT $+2\nJOC $+2", "EQ C", 3, 26, "8 + 8 + 10"},
    {"SBO 1\nSBZ 1\nTB 1", "", 3, 36, "3*12"},
};
INSTANTIATE_TEST_SUITE_P(ImmediateControlAndJumps, Timing, testing::ValuesIn(kother), name);

// Sequences of the shapes kestrel writes.
const TimingCase ksequences[] = {
    // a push: DECT, MOV to *R14
    {"DECT R14\nMOV R8,*R14", "R14=9000", 2, 28, "10 + 14 + 4"},
    // a local loaded through the stack pointer, and the same in one instruction
    {"MOV R14,R8\nINCT R8\nMOV *R8,R8", "R14=9000", 3, 42, "14 + 10 + 14 + 4"},
    {"MOV @2(R14),R8", "R14=9000", 1, 22, "14 + 8"},
    // a pop and subtract, a test of the primary register, a branch that is skipped
    {"S *R14+,R8\nABS R8\nJNE $+6\nB @>0400", "R14=9000 @9000=0001 R8=0003", 3, 44, "14 + 8 + 12 + 10"},
    // a counted loop: LI, then three rounds of DEC and JNE, the last not taken
    {"LI R1,3\nDEC R1\nJNE $-2", "", 7, 70, "12 + 3*10 + 10 + 10 + 8"},
    // a call (here to the next instruction) and the return through R11
    {"BL @>0104\nB *R11", "", 2, 32, "12 + 8 + 8 + 4"},
};
INSTANTIATE_TEST_SUITE_P(KestrelSequences, Timing, testing::ValuesIn(ksequences), name);

// A run counts what each step counts, up to the exit; a fault ends the count with the
// time of the instruction that stopped the run.
TEST(TimingOfARun, CountsEveryInstructionUpToTheExit) {
    Machine m("LI R1,2\nDEC R1\nJNE $-2\nMOV R1,@>FFF6");
    tms::RunResult result = m.cpu.run(100);
    ASSERT_EQ(result.stop, tms::Stop::Exited);
    EXPECT_EQ(result.executed, 6u);
    EXPECT_EQ(result.cycles, 72u);  // 12 + 10 + 10 + 10 + 8 + (14 + 8)
    EXPECT_EQ(m.cpu.cycles, 72u);
}

TEST(TimingOfARun, FaultsTakeTheirDecodeTime) {
    Machine illegal("INC R1\nDATA 0");
    tms::RunResult result = illegal.cpu.run(100);
    ASSERT_EQ(result.stop, tms::Stop::Illegal);
    EXPECT_EQ(result.cycles, 16u);  // 10 + 6
    Machine idle("IDLE");
    result = idle.cpu.run(100);
    ASSERT_EQ(result.stop, tms::Stop::Idle);
    EXPECT_EQ(result.cycles, 12u);
    Machine limit("JMP $");
    result = limit.cpu.run(5);
    ASSERT_EQ(result.stop, tms::Stop::Limit);
    EXPECT_EQ(result.cycles, 50u);  // 5*10
}

}  // namespace
