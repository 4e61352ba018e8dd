// The TMS9900 processor core: PC, WP and ST; the sixteen workspace registers are the
// memory words at WP, WP+2, ... WP+30.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "memory.h"

namespace tms {

// Status register bits, bit 0 being the most significant.
constexpr uint16_t kstlgt = 0x8000;  // logical greater than
constexpr uint16_t kstagt = 0x4000;  // arithmetic greater than
constexpr uint16_t kstEQ = 0x2000;   // equal
constexpr uint16_t kstC = 0x1000;    // carry
constexpr uint16_t kstOV = 0x0800;   // overflow
constexpr uint16_t kstOP = 0x0400;   // odd parity
constexpr uint16_t kstX = 0x0200;    // extended operation
constexpr uint16_t kstmask = 0x000F; // interrupt mask

enum class Stop { None, Exited, Illegal, Outside, Idle, Limit };

struct RunResult {
    Stop stop = Stop::None;
    int status = 0;         // Exited: the exit status
    uint16_t pc = 0;        // faults: the address of the instruction
    uint16_t word = 0;      // Illegal: the instruction word
    uint64_t executed = 0;  // instructions executed
    uint64_t cycles = 0;    // clock cycles of the run (see Cpu::cycles)
    uint64_t limit = 0;
};

// The one-line description of a fault, starting with "kestrel-tms: ".
std::string faultmessage(const RunResult& result);

class Cpu {
public:
    explicit Cpu(Memory& memory) : mem_(memory) {}

    uint16_t pc = 0;
    uint16_t wp = 0;
    uint16_t st = 0;

    // Clock cycles of the instructions executed so far, by the data manual's execution
    // times with no wait states: each instruction's base time, plus the time of its source
    // and destination addressing. DIV without overflow counts its longest time, 124.
    uint64_t cycles = 0;

    // Instructions may be fetched only from [begin, end) and from the current workspace.
    void setimage(uint16_t begin, uint16_t end) {
        begin_ = begin;
        end_ = end;
    }

    uint16_t reg(unsigned n) const { return mem_.peekword(regaddress(n)); }
    void setreg(unsigned n, uint16_t value) { mem_.pokeword(regaddress(n), value); }

    // Executes one instruction (an X counts as one, and so does the instruction it executes).
    Stop step();

    // Runs until the program exits, faults or has executed "limit" instructions; "before"
    // is called before each instruction.
    RunResult run(uint64_t limit, const std::function<void()>& before = {});

    // The word the next step executes.
    uint16_t nextword() const { return pendingx_ ? xword_ : mem_.peekword(pc); }

    // Address and word of the instruction that stopped the last step.
    uint16_t faultpc() const { return faultpc_; }
    uint16_t faultword() const { return faultword_; }

private:
    uint16_t regaddress(unsigned n) const { return static_cast<uint16_t>(wp + 2 * n); }
    uint16_t fetch();
    uint16_t operandaddress(unsigned t, unsigned r, bool byte);
    bool executable(uint16_t address) const;

    Stop execute(uint16_t word);
    Stop illegal();
    void dualoperand(uint16_t word);
    void dualregister(uint16_t word);
    void shift(uint16_t word);
    Stop singleoperand(uint16_t word);
    void immediate(uint16_t word);
    Stop control(uint16_t word);
    void jump(uint16_t word);
    void contextswitch(uint16_t newwp, uint16_t newpc);

    void setbit(uint16_t bit, bool on) { st = static_cast<uint16_t>(on ? st | bit : st & ~bit); }
    void setlae(uint16_t value);
    void setlaebyte(uint8_t value);
    void setparity(uint8_t value);
    void compare(uint16_t a, uint16_t b);
    void comparebyte(uint8_t a, uint8_t b);
    uint16_t add(uint16_t a, uint16_t b);
    uint16_t subtract(uint16_t d, uint16_t s);
    uint8_t addbyte(uint8_t a, uint8_t b);
    uint8_t subtractbyte(uint8_t d, uint8_t s);

    Memory& mem_;
    uint16_t begin_ = 0;
    uint16_t end_ = 0;
    bool pendingx_ = false;  // the next step executes xword_ for an X instruction
    uint16_t xword_ = 0;
    uint16_t instrpc_ = 0;   // address of the instruction being executed
    uint16_t faultpc_ = 0;
    uint16_t faultword_ = 0;
};

}  // namespace tms
