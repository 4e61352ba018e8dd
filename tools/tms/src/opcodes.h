// The TMS9900 instruction set as the assembler (and the trace) sees it: one entry per
// mnemonic with its instruction format and the opcode word without operand fields.
#pragma once

#include <cstdint>
#include <string_view>

namespace tms {

enum class Format {
    Dual,          // I: general source and destination (MOV, A, SZC, ...)
    Jump,          // II: jumps with an 8-bit word displacement
    CruBit,        // II: SBO, SBZ, TB with an 8-bit signed CRU bit offset
    DualRegister,  // III: general source, register destination (COC, CZC, XOR, MPY, DIV)
    Xop,           // IX: general source, extended operation number 0..15
    CruMulti,      // IV: LDCR, STCR with a bit count 0..16
    Shift,         // V: register and shift count 0..15
    Single,        // VI: one general operand (B, BL, CLR, INC, ...)
    Control,       // VII: no operand (RTWP, IDLE, ...)
    Immediate,     // VIII: register and immediate word (LI, AI, ANDI, ORI, CI)
    ImmediateOnly, // VIII: immediate word only (LWPI, LIMI)
    RegisterOnly,  // VIII: register only (STWP, STST)
    Plain,         // a fixed word with no operand (NOP, RT)
};

struct OpInfo {
    std::string_view name;
    Format format;
    uint16_t opcode;
    bool byte;  // Dual format: the byte form (MOVB, AB, ...)
};

// The entry for an upper-case mnemonic, or nullptr.
const OpInfo* findopcode(std::string_view name);

// The entry whose encoding matches the instruction word, or nullptr for an illegal word.
const OpInfo* decodeopcode(uint16_t word);

}  // namespace tms
