// Instruction encodings, field by field as the processor's formats lay them out:
//   I    opcode(4) Td(2) D(4) Ts(2) S(4)     II  opcode(8) displacement(8)
//   III  opcode(6) D(4) Ts(2) S(4)           IV  opcode(6) count(4) Ts(2) S(4)
//   V    opcode(8) count(4) W(4)             VI  opcode(10) Ts(2) S(4)
//   VII  opcode(11) unused(5)                VIII opcode(11) unused(1) W(4) [+ immediate]
// T: 0 register, 1 indirect, 2 symbolic or indexed (a word follows), 3 indirect auto-increment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler.h"
#include "testnames.h"

namespace {

struct EncodingCase {
    // Starts with blanks, because a name in the first column would be a label.
    const char* line;
    // Its size also tells encode how many words to read back.
    std::vector<uint16_t> words;
};

// Assembles one statement at >0100 and returns the words it occupies.
std::vector<uint16_t> encode(const std::string& line, size_t count, std::string* error) {
    // A new assembler for each statement keeps symbols and errors of one row out of the next.
    tms::Assembler assembler;
    assembler.addfile("t.s", line + "\n");
    if (!assembler.assemble()) {
        *error = tms::formaterror(assembler.errors().front());
        // The caller sees failure through the error text; the empty vector merely accompanies it.
        return {};
    }
    std::vector<uint16_t> words;
    const auto& mem = assembler.image().memory;
    // The image is indexed by absolute address and holds the high byte first: >C0 at >0100 and >81
    // at >0101 make >C081. The shift binds tighter than the or, and the cast brings the int back
    // to 16 bits.
    for (size_t i = 0; i < count; ++i) words.push_back(static_cast<uint16_t>(mem[0x100 + 2 * i] << 8 | mem[0x101 + 2 * i]));
    return words;
}

void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.line; }

// An overload of its own for this parameter type; the index keeps lines apart that might reduce to
// the same name.
std::string name(const testing::TestParamInfo<EncodingCase>& info) {
    return tmstest::casename(info.index, info.param.line);
}

class Encoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(Encoding, MatchesTheInstructionFormat) {
    const EncodingCase& c = GetParam();
    std::string error;
    std::vector<uint16_t> words = encode(c.line, c.words.size(), &error);
    // Checked before the words, so a rejected line shows the assembler's message and not a
    // comparison with an empty list.
    ASSERT_EQ(error, "");
    EXPECT_EQ(words, c.words) << c.line;
}

// MOV R1,R2 is 1100 00 0010 00 0001, or >C081: the source is written first but sits in the low
// bits. With two symbolic operands the extra words follow in written order, source then
// destination, as in >C8A1, >0010, >0020. A plain number is accepted as a register, so *14+ and
// *R14+ give the same word.
const EncodingCase kformat1[] = {
    {"       MOV  R1,R2", {0xC081}},
    {"       MOV     *R14+, R9", {0xC27E}},
    {"       MOV     *14+, 9", {0xC27E}},
    {"       MOV     R8, @>1234", {0xC808, 0x1234}},
    {"       MOV     @>1234, R8", {0xC220, 0x1234}},
    {"       MOV     R8, *R9", {0xC648}},
    {"       MOVB    *R10, @>1234", {0xD81A, 0x1234}},
    {"       MOVB    @>1234, *R10", {0xD6A0, 0x1234}},
    {"       MOVB    *R8, R8", {0xD218}},
    {"       MOV  @>0010(R1),@>0020(R2)", {0xC8A1, 0x0010, 0x0020}},
    {"       A       *R14+, R8", {0xA23E}},
    {"       A       R8, R8", {0xA208}},
    {"       AB      R7, *R8", {0xB607}},
    {"       S       R8, R8", {0x6208}},
    {"       S       8, 8", {0x6208}},
    {"       SZC     *R14+, R8", {0x423E}},
    {"       SOC     *R14+, R8", {0xE23E}},
    {"       C    R1,R2", {0x8081}},
    {"       CB   R1,R2", {0x9081}},
    {"       SB   R1,R2", {0x7081}},
    {"       SZCB R1,R2", {0x5081}},
    {"       SOCB R1,R2", {0xF081}},
};
INSTANTIATE_TEST_SUITE_P(FormatI, Encoding, testing::ValuesIn(kformat1), name);

// A jump stores (target - address - 2) / 2: $ + 6 gives 2, $ gives -1 or >FF. The limits are $+256
// for >7F and $-254 for >80. SBO, SBZ and TB put their operand in the low byte unchanged, so -1
// becomes >FF, and NOP is a jump to the next word.
const EncodingCase kformat2[] = {
    {"       JNE     $ + 6", {0x1602}},
    {"       JEQ     $ + 6", {0x1302}},
    {"       JMP     $ + 4", {0x1001}},
    {"       JMP  $", {0x10FF}},
    {"       JMP  $+256", {0x107F}},
    {"       JMP  $-254", {0x1080}},
    {"       JLT  $+2", {0x1100}},
    {"       JLE  $+2", {0x1200}},
    {"       JHE  $+2", {0x1400}},
    {"       JGT  $+2", {0x1500}},
    {"       JNC  $+2", {0x1700}},
    {"       JOC  $+2", {0x1800}},
    {"       JNO  $+2", {0x1900}},
    {"       JL   $+2", {0x1A00}},
    {"       JH   $+2", {0x1B00}},
    {"       JOP  $+2", {0x1C00}},
    {"       SBO  12", {0x1D0C}},
    {"       SBZ  -1", {0x1EFF}},
    {"       TB   5", {0x1F05}},
    {"       NOP", {0x1000}},
};
INSTANTIATE_TEST_SUITE_P(FormatII, Encoding, testing::ValuesIn(kformat2), name);

// The D field holds the destination register for COC, CZC, XOR, MPY and DIV, but the number for
// XOP and the bit count for LDCR and STCR. A count of 16 does not fit in four bits and is stored
// as 0, giving >3412 for STCR *R2,16. Shifts put the count above the register: SRA R8, 1 is >08,
// 1, 8.
const EncodingCase kformat3to5[] = {
    {"       COC  R1,R2", {0x2081}},
    {"       CZC  @>1234,R3", {0x24E0, 0x1234}},
    {"       XOR     *R14+, R8", {0x2A3E}},
    {"       MPY     *R14+, R8", {0x3A3E}},
    {"       MPY     R8, R7", {0x39C8}},
    {"       DIV  R1,R2", {0x3C81}},
    {"       XOP  @>1234,2", {0x2CA0, 0x1234}},
    {"       LDCR R1,8", {0x3201}},
    {"       STCR *R2,16", {0x3412}},
    {"       STCR R3,15", {0x37C3}},
    {"       SRL     R8, R8", {0x0988}},
    {"       SRL     8, 8", {0x0988}},
    {"       SRA     R8, 1", {0x0818}},
    {"       SLA  R1,0", {0x0A01}},
    {"       SRC  R2,15", {0x0BF2}},
};
INSTANTIATE_TEST_SUITE_P(FormatsIIItoV, Encoding, testing::ValuesIn(kformat3to5), name);

// Immediates may be written signed or unsigned as long as they fit 16 bits: -1 is >FFFF and 32768
// is >8000. A character constant fills the low byte, so 'A' is >0041. RT has no opcode of its own
// and becomes B *R11, >045B.
const EncodingCase kformat6to8[] = {
    {"       BL      R15", {0x068F}},
    {"       BL      15", {0x068F}},
    {"       BL      *R12", {0x069C}},
    {"       B       *R13", {0x045D}},
    {"       B       *13", {0x045D}},
    {"       B       @>1234", {0x0460, 0x1234}},
    {"       BLWP @>1234", {0x0420, 0x1234}},
    {"       X    R1", {0x0481}},
    {"       CLR     R8", {0x04C8}},
    {"       NEG     R8", {0x0508}},
    {"       INV     *R14", {0x055E}},
    {"       INC  @>1234", {0x05A0, 0x1234}},
    {"       INCT    R14", {0x05CE}},
    {"       DEC  *R1+", {0x0631}},
    {"       DECT    R14", {0x064E}},
    {"       SWPB R1", {0x06C1}},
    {"       SETO R1", {0x0701}},
    {"       ABS     R8", {0x0748}},
    {"       RT", {0x045B}},
    {"       IDLE", {0x0340}},
    {"       RSET", {0x0360}},
    {"       RTWP", {0x0380}},
    {"       CKON", {0x03A0}},
    {"       CKOF", {0x03C0}},
    {"       LREX", {0x03E0}},
    {"       LI      R8, 1", {0x0208, 0x0001}},
    {"       LI      8, 1", {0x0208, 0x0001}},
    {"       LI R7,4", {0x0207, 0x0004}},
    {"       LI 7,4", {0x0207, 0x0004}},
    {"       LI      R7, >0100", {0x0207, 0x0100}},
    {"       LI      R7, >FF00", {0x0207, 0xFF00}},
    {"       LI      R8, -1", {0x0208, 0xFFFF}},
    {"       LI      R8, 32768", {0x0208, 0x8000}},
    {"       LI      R8, 'A'", {0x0208, 0x0041}},
    {"       AI      R14, -4", {0x022E, 0xFFFC}},
    {"       AI      R8, -2", {0x0228, 0xFFFE}},
    {"       ANDI R1,>00FF", {0x0241, 0x00FF}},
    {"       ORI  R2,3", {0x0262, 0x0003}},
    {"       CI   R3,5", {0x0283, 0x0005}},
    {"       STWP R4", {0x02A4}},
    {"       STST R5", {0x02C5}},
    {"       LWPI >8300", {0x02E0, 0x8300}},
    {"       LIMI 2", {0x0300, 0x0002}},
};
// The prefix keeps these rows apart from the other tables, whose indexes start from zero again.
INSTANTIATE_TEST_SUITE_P(FormatsVItoVIII, Encoding, testing::ValuesIn(kformat6to8), name);

}  // namespace
