/*
 * Maps mnemonics and instruction words to entries of one constant table. The name search compares
 * whole names; the word search clears the operand bits that an entry's format allows and compares
 * the rest with the entry's opcode. Both walk the table from the top and return a pointer into it,
 * so the caller shares the entry and must not free it.
 */
#include "opcodes.h"

#include <array>

namespace tms {

namespace {

// An opcode here must have zeros in the bits that operandmask gives for its format, or
// decodeopcode could not match it. In the Dual rows the byte form is the word form plus >1000: MOV
// >C000, MOVB >D000.
constexpr std::array<OpInfo, 72> optable{{
    {"SZC", Format::Dual, 0x4000, false},   {"SZCB", Format::Dual, 0x5000, true},
    {"S", Format::Dual, 0x6000, false},     {"SB", Format::Dual, 0x7000, true},
    {"C", Format::Dual, 0x8000, false},     {"CB", Format::Dual, 0x9000, true},
    {"A", Format::Dual, 0xA000, false},     {"AB", Format::Dual, 0xB000, true},
    {"MOV", Format::Dual, 0xC000, false},   {"MOVB", Format::Dual, 0xD000, true},
    {"SOC", Format::Dual, 0xE000, false},   {"SOCB", Format::Dual, 0xF000, true},

    {"JMP", Format::Jump, 0x1000, false},   {"JLT", Format::Jump, 0x1100, false},
    {"JLE", Format::Jump, 0x1200, false},   {"JEQ", Format::Jump, 0x1300, false},
    {"JHE", Format::Jump, 0x1400, false},   {"JGT", Format::Jump, 0x1500, false},
    {"JNE", Format::Jump, 0x1600, false},   {"JNC", Format::Jump, 0x1700, false},
    {"JOC", Format::Jump, 0x1800, false},   {"JNO", Format::Jump, 0x1900, false},
    {"JL", Format::Jump, 0x1A00, false},    {"JH", Format::Jump, 0x1B00, false},
    {"JOP", Format::Jump, 0x1C00, false},
    {"SBO", Format::CruBit, 0x1D00, false}, {"SBZ", Format::CruBit, 0x1E00, false},
    {"TB", Format::CruBit, 0x1F00, false},

    {"COC", Format::DualRegister, 0x2000, false}, {"CZC", Format::DualRegister, 0x2400, false},
    {"XOR", Format::DualRegister, 0x2800, false}, {"XOP", Format::Xop, 0x2C00, false},
    {"LDCR", Format::CruMulti, 0x3000, false},    {"STCR", Format::CruMulti, 0x3400, false},
    {"MPY", Format::DualRegister, 0x3800, false}, {"DIV", Format::DualRegister, 0x3C00, false},

    {"SRA", Format::Shift, 0x0800, false},  {"SRL", Format::Shift, 0x0900, false},
    {"SLA", Format::Shift, 0x0A00, false},  {"SRC", Format::Shift, 0x0B00, false},

    {"BLWP", Format::Single, 0x0400, false}, {"B", Format::Single, 0x0440, false},
    {"X", Format::Single, 0x0480, false},    {"CLR", Format::Single, 0x04C0, false},
    {"NEG", Format::Single, 0x0500, false},  {"INV", Format::Single, 0x0540, false},
    {"INC", Format::Single, 0x0580, false},  {"INCT", Format::Single, 0x05C0, false},
    {"DEC", Format::Single, 0x0600, false},  {"DECT", Format::Single, 0x0640, false},
    {"BL", Format::Single, 0x0680, false},   {"SWPB", Format::Single, 0x06C0, false},
    {"SETO", Format::Single, 0x0700, false}, {"ABS", Format::Single, 0x0740, false},

    {"IDLE", Format::Control, 0x0340, false}, {"RSET", Format::Control, 0x0360, false},
    {"RTWP", Format::Control, 0x0380, false}, {"CKON", Format::Control, 0x03A0, false},
    {"CKOF", Format::Control, 0x03C0, false}, {"LREX", Format::Control, 0x03E0, false},

    {"LI", Format::Immediate, 0x0200, false},   {"AI", Format::Immediate, 0x0220, false},
    {"ANDI", Format::Immediate, 0x0240, false}, {"ORI", Format::Immediate, 0x0260, false},
    {"CI", Format::Immediate, 0x0280, false},   {"STWP", Format::RegisterOnly, 0x02A0, false},
    {"STST", Format::RegisterOnly, 0x02C0, false}, {"LWPI", Format::ImmediateOnly, 0x02E0, false},
    {"LIMI", Format::ImmediateOnly, 0x0300, false},

    {"NOP", Format::Plain, 0x1000, false},  {"RT", Format::Plain, 0x045B, false},
}};

// Bits of the word that hold operand fields, by format (the rest is the opcode).
uint16_t operandmask(Format format) {
    // A mask that is too wide merges neighbouring opcodes, and one that is too narrow misses words
    // with operands. Single keeps ten opcode bits: >04C8 (CLR R8) gives >04C0.
    switch (format) {
    case Format::Dual: return 0x0FFF;
    case Format::Jump:
    case Format::CruBit: return 0x00FF;
    // A four-bit register, operation number or bit count stands above the six bits of the general
    // source, which leaves six opcode bits: >2A3E gives >2800, XOR.
    case Format::DualRegister:
    case Format::Xop:
    case Format::CruMulti: return 0x03FF;
    case Format::Shift: return 0x00FF;
    case Format::Single: return 0x003F;
    case Format::Control: return 0x001F;      // the low five bits are not decoded
    case Format::Immediate:
    case Format::RegisterOnly:
    case Format::ImmediateOnly: return 0x001F;  // bit 11 is not decoded, nor W of LWPI/LIMI
    case Format::Plain: return 0;
    }
    return 0;
}

}  // namespace

const OpInfo* findopcode(std::string_view name) {
    for (const OpInfo& op : optable)
        if (op.name == name) return &op;
    return nullptr;
}

const OpInfo* decodeopcode(uint16_t word) {
    for (const OpInfo& op : optable) {
        // NOP and RT are other names for JMP with displacement 0 and for B *R11, so >1000 decodes
        // as JMP and >045B as B.
        if (op.format == Format::Plain) continue;
        // The ~ works on an int and sets bits above 15 too, but word has none there. >C808 & >F000
        // is >C000, MOV.
        if ((word & ~operandmask(op.format)) == op.opcode) return &op;
    }
    return nullptr;
}

}  // namespace tms
