// Every instruction against the processor's documented behaviour: results, addressing
// and the status bits each one sets or leaves alone. The workspace is at >8000 (R0 at
// >8000, R15 at >801E) and the code starts at >0100; see machine.h for the state texts.

#include <gtest/gtest.h>

#include "machine.h"
#include "testnames.h"

namespace {

using tmstest::Machine;

// Rows are filled in by position, so the order of the fields is part of every table; steps stands
// last because its default lets a row end after the third text. The pointers refer to string
// literals, which outlive the copies GoogleTest keeps.
struct CpuCase {
    // May hold several lines: one X row adds DATA >1234 so that the LI it executes finds its
    // immediate word.
    const char* code;
    const char* before;
    // Status bits that must survive are written both here and in before: MOV of a zero word starts
    // with C OV and has to end with EQ C OV.
    const char* after;
    // X and the instruction it executes take one step each, so the X rows ask for 2.
    int steps = 1;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CpuCase. The start state is printed too, because many rows share the same code.
void PrintTo(const CpuCase& c, std::ostream* out) { *out << c.code << " [" << c.before << "]"; }

// GoogleTest needs unique names within a suite, and the code alone repeats (A R1,R2 has five
// rows), so the index goes in as well.
std::string name(const testing::TestParamInfo<CpuCase>& info) { return tmstest::casename(info.index, info.param.code); }

// Holds no state: each row builds its own Machine, so no row depends on another or on their order.
class Instruction : public testing::TestWithParam<CpuCase> {};

TEST_P(Instruction, GivesTheDocumentedResultAndStatus) {
    const CpuCase& c = GetParam();
    Machine m(c.code);
    m.set(c.before);
    // Stepping by count, not running to a stop, lets the state be compared right after the
    // instruction. A fault ends the test here, before expect could report a state that was not
    // reached.
    for (int i = 0; i < c.steps; ++i) ASSERT_EQ(m.cpu.step(), tms::Stop::None);
    m.expect(c.after);
}

// Format I, words: MOV, A, S, C, SZC, SOC, and the addressing modes.
const CpuCase kdualword[] = {
    {"MOV R1,R2", "R1=8000 R2=1234", "R2=8000 L>"},
    {"MOV R1,R2", "R1=0000 R2=1234 C OV", "R2=0000 EQ C OV"},
    {"MOV R1,R2", "R1=0005 L> EQ OP", "R2=0005 L> A> OP"},
    {"MOV @>9001,R2", "@9000=1234", "R2=1234 L> A>"},
    {"MOV R2,*R1", "R1=9003 R2=ABCD", "@9002=ABCD L>"},
    {"MOV *R1,R2", "R1=9000 @9000=4321", "R1=9000 R2=4321 L> A>"},
    {"MOV *R1+,R2", "R1=9000 @9000=4321", "R1=9002 R2=4321 L> A>"},
    {"MOV R1,*R2+", "R1=7777 R2=9000", "R2=9002 @9000=7777 L> A>"},
    {"MOV @>0010(R1),R2", "R1=8FF0 @9000=1111", "R2=1111 L> A>"},
    {"MOV R2,@>0004(R1)", "R1=9000 R2=8000", "@9004=8000 L>"},
    {"MOV @>9000,@>9002", "@9000=0000 @9002=FFFF", "@9002=0000 EQ PC=0106"},
    {"A *R1+,*R1+", "R1=9000 @9000=0001 @9002=0002", "R1=9004 @9002=0003 L> A>"},
    {"A R1,R2", "R1=0001 R2=0002", "R2=0003 L> A>"},
    {"A R1,R2", "R1=0001 R2=7FFF", "R2=8000 L> OV"},
    {"A R1,R2", "R1=FFFF R2=0001", "R2=0000 EQ C"},
    {"A R1,R2", "R1=8000 R2=8000", "R2=0000 EQ C OV"},
    {"A R1,R2", "R1=FFFF R2=FFFF OP", "R2=FFFE L> C OP"},
    {"A R8, R8", "R8=4001", "R8=8002 L> OV"},
    {"S R1,R2", "R1=0001 R2=0005", "R2=0004 L> A> C"},
    {"S R1,R2", "R1=0001 R2=0000", "R2=FFFF L>"},
    {"S R1,R2", "R1=0001 R2=8000", "R2=7FFF L> A> C OV"},
    {"S R1,R2", "R1=FFFF R2=7FFF", "R2=8000 L> OV"},
    {"S R1,R2", "R1=1234 R2=1234", "R2=0000 EQ C"},
    {"S R8, R8", "R8=1234 L> A>", "R8=0000 EQ C"},
    {"S *R14+, R8", "R14=9000 @9000=0005 R8=0003", "R14=9002 R8=FFFE L>"},
    {"C R1,R2", "R1=0001 R2=FFFF", "R1=0001 R2=FFFF A>"},
    {"C R1,R2", "R1=FFFF R2=0001", "L>"},
    {"C R1,R2", "R1=0002 R2=0001", "L> A>"},
    {"C R1,R2", "R1=1234 R2=1234 C OV OP", "EQ C OV OP"},
    {"SZC R1,R2", "R1=00FF R2=1234", "R2=1200 L> A>"},
    {"SZC R1,R2", "R1=FFFF R2=1234 C OV", "R2=0000 EQ C OV"},
    {"SZC *R14+, R8", "R14=9000 @9000=0F0F R8=00FF", "R14=9002 R8=00F0 L> A>"},
    {"SOC R1,R2", "R1=8000 R2=0001", "R2=8001 L>"},
    {"SOC *R14+, R8", "R14=9000 @9000=0000 R8=0000", "R14=9002 R8=0000 EQ"},
};
// L> is the unsigned and A> the signed comparison with zero: >0001 + >7FFF gives >8000, which is
// L> but not A>, and OV because two positives made a negative. S sets C when there is no borrow: 5
// - 1 has it, 0 - 1 does not. Word accesses drop the low address bit, so >9001 reads >9000. In A
// *R1+,*R1+ the source increment comes before the destination address is taken: >9000 is added to
// >9002 and R1 ends at >9004.
INSTANTIATE_TEST_SUITE_P(DualOperandWord, Instruction, testing::ValuesIn(kdualword), name);

// Format I, bytes: the left byte of a register, any byte of memory, OP from the parity.
const CpuCase kdualbyte[] = {
    {"MOVB R1,R2", "R1=8F12 R2=1234", "R2=8F34 L> OP"},
    {"MOVB R1,R2", "R1=0312 R2=1234 OP", "R2=0334 L> A>"},
    {"MOVB R1,R2", "R1=00FF R2=1234", "R2=0034 EQ"},
    {"MOVB R1,@>9001", "R1=8F00 @9000=AABB", "@9000=AA8F L> OP"},
    {"MOVB @>9001,R2", "@9000=1234 R2=FFFF", "R2=34FF L> A> OP"},
    {"MOVB *R1+,R2", "R1=9000 @9000=4321 R2=0000", "R1=9001 R2=4300 L> A> OP"},
    {"MOVB *R8, R8", "R8=9001 @9000=1261", "R8=6101 L> A> OP"},
    {"MOVB *R10, *R9", "R10=8011 R8=0041 R9=9001 @9000=FFFF", "@9000=FF41 L> A>"},
    {"MOVB @>9000, *R10", "R10=8011 R8=FFFF @9000=7A00", "R8=FF7A L> A> OP"},
    {"AB R1,R2", "R1=0100 R2=7F34", "R2=8034 L> OV OP"},
    {"AB R1,R2", "R1=FF00 R2=0155", "R2=0055 EQ C"},
    {"AB R7, *R8", "R7=0100 R8=9001 @9000=1234", "@9000=1235 L> A>"},
    {"AB R7, @>9000", "R7=FF00 @9000=0100", "@9000=0000 EQ C"},
    {"SB R1,R2", "R1=0100 R2=8000", "R2=7F00 L> A> C OV OP"},
    {"SB R1,R2", "R1=0200 R2=01AA", "R2=FFAA L>"},
    {"CB R1,R2", "R1=80FF R2=01FF", "L> OP"},
    {"CB R1,R2", "R1=0300 R2=0377", "EQ"},
    {"CB R1,R2", "R1=0100 R2=8000", "A> OP"},
    {"SZCB R1,R2", "R1=0F00 R2=F1AA", "R2=F0AA L>"},
    {"SOCB R1,R2", "R1=0100 R2=0200", "R2=0300 L> A>"},
    {"SOCB R1,R2", "R1=0100 R2=0000", "R2=0100 L> A> OP"},
};
// OP means an odd number of ones: >8F has five, >03 has two. Auto-increment adds 1 here, not 2.
// Registers are reachable as memory: R10=8011 points at the low byte of R8, since >8000 + 2 * 8 =
// >8010, so MOVB *R10 fetches >41 from R8=0041. The other byte of the destination word must stay
// as it was.
INSTANTIATE_TEST_SUITE_P(DualOperandByte, Instruction, testing::ValuesIn(kdualbyte), name);

// Formats III, IV and IX.
const CpuCase kformat3[] = {
    {"COC R1,R2", "R1=0101 R2=FF01 L> C", "L> EQ C"},
    {"COC R1,R2", "R1=0101 R2=FF00 EQ", ""},
    {"CZC R1,R2", "R1=00F0 R2=FF0F", "EQ"},
    {"CZC R1,R2", "R1=00F0 R2=0010 EQ", ""},
    {"XOR R1,R2", "R1=FF00 R2=0F0F", "R2=F00F L>"},
    {"XOR *R14+, R8", "R14=9000 @9000=1234 R8=1234", "R14=9002 R8=0000 EQ"},
    {"MPY R1,R2", "R1=FFFF R2=FFFF R3=1111 EQ", "R2=FFFE R3=0001 EQ"},
    {"MPY R8, R7", "R8=0003 R7=0004", "R7=0000 R8=000C"},
    {"MPY *R14+, R8", "R14=9000 @9000=0100 R8=0123 C", "R14=9002 R8=0001 R9=2300 C"},
    {"DIV R1,R2", "R1=0007 R2=0000 R3=0017 OV", "R2=0003 R3=0002"},
    {"DIV R1,R2", "R1=0003 R2=0001 R3=0000 L> A>", "R2=5555 R3=0001 L> A>"},
    {"DIV R1,R2", "R1=FFFF R2=FFFE R3=FFFF", "R2=FFFF R3=FFFE"},
    {"DIV R1,R2", "R1=0002 R2=0002 R3=0000", "R2=0002 R3=0000 OV"},
    {"DIV R1,R2", "R1=0000 R2=0000 R3=0005 EQ", "R2=0000 R3=0005 EQ OV"},
    {"XOP @>9000,2", "@0048=A000 @004A=0200 L>",
     "WP=A000 PC=0200 @A016=9000 @A01A=8000 @A01C=0104 @A01E=8000 L> X"},
    {"XOP *R1+,15", "R1=9000 @007C=A000 @007E=0300", "WP=A000 PC=0300 @A016=9000 @8002=9002 X"},
    {"LDCR R1,8", "R1=8000", "L> OP"},
    {"LDCR *R1+,8", "R1=9000 @9000=0300", "R1=9001 L> A>"},
    {"LDCR R1,0", "R1=0001 OP", "L> A> OP"},
    {"STCR R2,8", "R2=FFFF L> OP", "R2=00FF EQ"},
    {"STCR R2,16", "R2=FFFF", "R2=0000 EQ"},
};
// MPY leaves a 32-bit product in two registers: >FFFF squared is >FFFE0001. DIV takes its dividend
// the same way, >0017 / 7 = 3 remainder 2, and when the divisor is not above the high word it sets
// OV and leaves both registers alone. XOP n takes its vector from >0040 + 4n, so 2 gives >0048 and
// 15 gives >007C; the operand address lands in the new R11, at >A016. LDCR with count 0 moves 16
// bits, so >0001 is compared as a word and OP stays.
INSTANTIATE_TEST_SUITE_P(FormatsIIIandIV, Instruction, testing::ValuesIn(kformat3), name);

// Format V: the carry is the last bit shifted out; only SLA touches OV.
const CpuCase kshifts[] = {
    {"SRA R1,1", "R1=8001", "R1=C000 L> C"},
    {"SRA R1,4", "R1=1234", "R1=0123 L> A>"},
    {"SRA R1,15", "R1=8000", "R1=FFFF L>"},
    {"SRA R1,1", "R1=0002 OV", "R1=0001 L> A> OV"},
    {"SRA R8, 1", "R8=FFFE", "R8=FFFF L>"},
    {"SRL R1,4", "R1=8008", "R1=0800 L> A> C"},
    {"SRL R1,1", "R1=0001", "R1=0000 EQ C"},
    {"SRL R8, R8", "R8=4142", "R8=0041 L> A>"},
    {"SRL R8, R8", "R8=FF80", "R8=00FF L> A> C"},
    {"SRL R1,0", "R0=0004 R1=00F0", "R1=000F L> A>"},
    {"SRL R1,0", "R0=FFF0 R1=8000", "R1=0000 EQ C"},
    {"SLA R1,1", "R1=4000", "R1=8000 L> OV"},
    {"SLA R1,2", "R1=C000", "R1=0000 EQ C OV"},
    {"SLA R1,1", "R1=C000", "R1=8000 L> C"},
    {"SLA R1,3", "R1=1001", "R1=8008 L> OV"},
    {"SLA R1,2", "R1=0001 OV", "R1=0004 L> A>"},
    {"SLA R1,0", "R0=0000 R1=0001", "R1=0000 EQ C OV"},
    {"SRC R1,4", "R1=1234", "R1=4123 L> A>"},
    {"SRC R1,4", "R1=123F", "R1=F123 L> C"},
    {"SRC R1,0", "R0=0010 R1=8001", "R1=8001 L> C"},
};
// A count of 0 takes the low four bits of R0, and zero there means 16: R0=FFF0 shifts >8000 right
// out of the word, leaving 0 with C from its last bit. SLA sets OV if the sign changes at any
// step, not just between start and end; >C000 by 2 passes through >8000 to 0. In SRL R8, R8 the
// second R8 is simply the number 8, so >4142 becomes >0041.
INSTANTIATE_TEST_SUITE_P(Shifts, Instruction, testing::ValuesIn(kshifts), name);

// Format VI.
const CpuCase ksingle[] = {
    {"ABS R1", "R1=FFFE C", "R1=0002 L>"},
    {"ABS R1", "R1=8000", "R1=8000 L> OV"},
    {"ABS R1", "R1=0005 OV", "R1=0005 L> A>"},
    {"ABS R8", "R8=0000", "R8=0000 EQ"},
    {"NEG R1", "R1=0001", "R1=FFFF L>"},
    {"NEG R1", "R1=0000", "R1=0000 EQ C"},
    {"NEG R1", "R1=8000", "R1=8000 L> OV"},
    {"NEG R8", "R8=FFFF", "R8=0001 L> A>"},
    {"INC R1", "R1=0001", "R1=0002 L> A>"},
    {"INC R1", "R1=7FFF", "R1=8000 L> OV"},
    {"INC R1", "R1=FFFF", "R1=0000 EQ C"},
    {"INC @>9000", "@9000=0041", "@9000=0042 L> A>"},
    {"INCT R1", "R1=FFFE", "R1=0000 EQ C"},
    {"INCT R1", "R1=7FFE", "R1=8000 L> OV"},
    {"INCT R1", "R1=FFFF", "R1=0001 L> A> C"},
    {"INCT R14", "R14=FFDC", "R14=FFDE L>"},
    {"DEC R1", "R1=0000", "R1=FFFF L>"},
    {"DEC R1", "R1=0001", "R1=0000 EQ C"},
    {"DEC R1", "R1=8000", "R1=7FFF L> A> C OV"},
    {"DEC *R1+", "R1=9000 @9000=0001", "R1=9002 @9000=0000 EQ C"},
    {"DECT R1", "R1=0001", "R1=FFFF L>"},
    {"DECT R1", "R1=0002", "R1=0000 EQ C"},
    {"DECT R1", "R1=8001", "R1=7FFF L> A> C OV"},
    {"DECT R14", "R14=FFE0", "R14=FFDE L> C"},
    {"INV R1", "R1=00FF", "R1=FF00 L>"},
    {"INV *R14", "R14=9000 @9000=FFFF C", "R14=9000 @9000=0000 EQ C"},
    {"CLR R1", "R1=1234 L> A> EQ C OV OP", "R1=0000 L> A> EQ C OV OP"},
    {"SETO R1", "R1=1234 EQ", "R1=FFFF EQ"},
    {"SWPB R1", "R1=1234 C", "R1=3412 C"},
    {"B *R1", "R1=0200 EQ", "PC=0200 EQ"},
    {"B @>0300", "", "PC=0300"},
    {"B *R13", "R13=0222", "PC=0222"},
    {"BL @>0300", "", "PC=0300 R11=0104"},
    {"BL R15", "", "PC=801E R11=0102"},
    {"BL *R12", "R12=0400", "PC=0400 R11=0102"},
    {"BLWP @>9000", "@9000=A000 @9002=0300 C", "WP=A000 PC=0300 @A01A=8000 @A01C=0104 @A01E=1000 C"},
    {"X R2", "R2=0581 R1=0005", "R1=0006 PC=0102 L> A>", 2},
    {"X R2\nDATA >1234", "R2=0201", "R1=1234 PC=0104 L> A>", 2},
    {"X R2", "R2=1005", "PC=010C", 2},
};
// ABS sets the status from the operand before the change: >FFFE becomes 2, yet without A>. DEC
// behaves as adding >FFFF, so 1 to 0 carries and 0 to >FFFF does not. BL R15 jumps to the
// register's own address, >8000 + 30 = >801E. BLWP saves the old WP, PC and status in the new R13
// to R15, at >A01A to >A01E. Under X, >1005 is a jump by 5 words counted from the word after X:
// >0102 + 10 = >010C.
INSTANTIATE_TEST_SUITE_P(SingleOperand, Instruction, testing::ValuesIn(ksingle), name);

// Formats VII and VIII, and the CRU bit instructions of format II.
const CpuCase kimmediate[] = {
    {"LI R1,>8000", "", "R1=8000 L>"},
    {"LI R1,0", "R1=1234 L> C", "R1=0000 EQ C"},
    {"LI R7,4", "", "R7=0004 L> A> PC=0104"},
    {"AI R1,1", "R1=FFFF", "R1=0000 EQ C"},
    {"AI R1,1", "R1=7FFF", "R1=8000 L> OV"},
    {"AI R14, -4", "R14=FFE0", "R14=FFDC L> C"},
    {"ANDI R1,>00FF", "R1=1234", "R1=0034 L> A>"},
    {"ORI R1,>8000", "R1=0001", "R1=8001 L>"},
    {"CI R1,5", "R1=0005", "EQ"},
    {"CI R1,1", "R1=FFFF", "L>"},
    {"CI R1,>FFFF", "R1=0001 C", "A> C"},
    {"STWP R1", "", "R1=8000"},
    {"STST R1", "L> C", "R1=9000 L> C"},
    {"LWPI >A000", "", "WP=A000 PC=0104"},
    {"LIMI 3", "C", "ST=1003"},
    {"RSET", "ST=C00F", "ST=C000"},
    {"RTWP", "R13=A000 R14=0200 R15=C000", "WP=A000 PC=0200 L> A>"},
    {"CKON", "L>", "L> PC=0102"},
    {"CKOF", "L>", "L> PC=0102"},
    {"LREX", "L>", "L> PC=0102"},
    {"SBO 1", "EQ", "EQ PC=0102"},
    {"SBZ 1", "EQ", "EQ PC=0102"},
    {"TB 1", "EQ", "PC=0102"},
};
// The status word holds L> as >8000, A> as >4000 and C as >1000, with the interrupt mask in its
// low four bits: LIMI 3 with C set gives >1003, and RSET turns >C00F into >C000. CI with R1=FFFF
// and 1 gives L> alone, as -1 is the smaller signed value. TB reads a zero bit here and so clears
// EQ, while SBO and SBZ leave it.
INSTANTIATE_TEST_SUITE_P(ImmediateAndControl, Instruction, testing::ValuesIn(kimmediate), name);

// Format II jumps: taken or not for a given status.
struct JumpCase {
    // Without an operand: the test appends the target $+10.
    const char* mnemonic;
    const char* status;
    bool taken;
};

void PrintTo(const JumpCase& c, std::ostream* out) { *out << c.mnemonic << " [" << c.status << "]"; }

// The instantiated suite is called Jumps/Jump, so the plain TEST(Jump, ...) cases below form a
// suite of their own, without this fixture.
class Jump : public testing::TestWithParam<JumpCase> {};

TEST_P(Jump, FollowsTheStatusBits) {
    const JumpCase& c = GetParam();
    Machine m(std::string(c.mnemonic) + " $+10");
    m.set(c.status);
    ASSERT_EQ(m.cpu.step(), tms::Stop::None);
    // The jump sits at >0100, so $+10 is >010A; a jump not taken goes on to the next word, >0102.
    EXPECT_EQ(m.cpu.pc, c.taken ? 0x010A : 0x0102);
}

// Each conditional jump has a row that takes it and one that does not. JGT and JLT look at A>, JH
// and JL at L>; JLT is taken with L> alone set, because neither A> nor EQ is. JH with L> EQ must
// not jump, as it needs EQ clear too.
const JumpCase kjumps[] = {
    {"JMP", "", true},        {"JEQ", "EQ", true},      {"JEQ", "L> A>", false},
    {"JNE", "EQ", false},     {"JNE", "L>", true},      {"JGT", "A>", true},
    {"JGT", "L>", false},     {"JLT", "", true},        {"JLT", "A>", false},
    {"JLT", "EQ", false},     {"JLT", "L>", true},      {"JH", "L>", true},
    {"JH", "L> EQ", false},   {"JH", "A>", false},      {"JL", "", true},
    {"JL", "A>", true},       {"JL", "L>", false},      {"JL", "EQ", false},
    {"JHE", "L>", true},      {"JHE", "EQ", true},      {"JHE", "A>", false},
    {"JLE", "", true},        {"JLE", "EQ", true},      {"JLE", "L>", false},
    {"JOC", "C", true},       {"JOC", "L> A> EQ OV", false},
    {"JNC", "C", false},      {"JNC", "L> A> EQ OV OP", true},
    {"JNO", "OV", false},     {"JNO", "C", true},       {"JOP", "OP", true},
    {"JOP", "L> A> EQ C OV", false},
};
INSTANTIATE_TEST_SUITE_P(Jumps, Jump, testing::ValuesIn(kjumps),
                         [](const testing::TestParamInfo<JumpCase>& info) {
                             // The status joins the name because the mnemonics repeat from row to
                             // row.
                             return tmstest::casename(info.index, std::string(info.param.mnemonic) + " " + info.param.status);
                         });

TEST(Jump, DisplacementIsSignedWordsFromTheNextInstruction) {
    Machine back("JMP $");
    ASSERT_EQ(back.cpu.step(), tms::Stop::None);
    // The displacement is -1 word from >0102, which leads back to the jump itself.
    EXPECT_EQ(back.cpu.pc, 0x0100);
    Machine far("JMP $+256");
    ASSERT_EQ(far.cpu.step(), tms::Stop::None);
    // >0200 - >0102 is 254 bytes or 127 words, the furthest a signed byte reaches forward.
    EXPECT_EQ(far.cpu.pc, 0x0200);
}

// The status bits a jump tests come from the instruction before it.
TEST(Jump, KestrelTestOfAZeroPrimaryRegister) {
    // ABS is at >0100, JNE at >0102, the two words of B at >0104 and LI at >0108, so $ + 6 from
    // the JNE lands just past the branch. ABS serves as the test for zero, since it sets EQ from
    // its operand.
    Machine m("ABS R8\nJNE $ + 6\nB @>0400\nLI R1,1");
    m.set("R8=0000");
    ASSERT_EQ(m.cpu.step(), tms::Stop::None);
    ASSERT_EQ(m.cpu.step(), tms::Stop::None);
    EXPECT_EQ(m.cpu.pc, 0x0104);  // R8 is zero: on to the branch
    // The same image runs a second time. EQ is left over from the first pass, but ABS sets it anew
    // before JNE looks at it.
    m.cpu.pc = 0x0100;
    m.set("R8=FFFF");
    ASSERT_EQ(m.cpu.step(), tms::Stop::None);
    ASSERT_EQ(m.cpu.step(), tms::Stop::None);
    EXPECT_EQ(m.cpu.pc, 0x0108);  // not zero: the branch is skipped
}

}  // namespace
