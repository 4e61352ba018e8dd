#include "cpu.h"

#include <bit>

#include "hex.h"

namespace tms {

std::string faultmessage(const RunResult& result) {
    std::string at = " at PC " + hexword(result.pc);
    switch (result.stop) {
    case Stop::Illegal: return "kestrel-tms: illegal instruction " + hexword(result.word) + at;
    case Stop::Outside: return "kestrel-tms: execution outside the loaded image" + at;
    case Stop::Idle: return "kestrel-tms: IDLE" + at + ": no interrupt can wake the processor";
    case Stop::Limit:
        return "kestrel-tms: instruction limit of " + std::to_string(result.limit) + " reached" + at;
    case Stop::None:
    case Stop::Exited: break;
    }
    return "";
}

namespace {

// LDCR and STCR by their bit count (16 for a count field of 0).
unsigned crutime(bool load, unsigned count) {
    if (load) return 20 + 2 * count;
    if (count <= 7) return 42;
    if (count == 8) return 44;
    return count == 16 ? 60 : 58;
}

// Format VI by operation, BLWP to ABS; ABS takes 2 more for a negative operand.
constexpr unsigned ksingletime[] = {26, 8, 8, 10, 12, 10, 10, 10, 10, 10, 12, 10, 10, 12};

// Format VIII by operation, LI to LIMI.
constexpr unsigned kimmediatetime[] = {12, 14, 14, 14, 14, 8, 8, 10, 16};

}  // namespace

// ---- status bits ----

void Cpu::setlae(uint16_t value) {
    setbit(kstlgt, value != 0);
    setbit(kstagt, static_cast<int16_t>(value) > 0);
    setbit(kstEQ, value == 0);
}

void Cpu::setlaebyte(uint8_t value) {
    setbit(kstlgt, value != 0);
    setbit(kstagt, static_cast<int8_t>(value) > 0);
    setbit(kstEQ, value == 0);
}

void Cpu::setparity(uint8_t value) { setbit(kstOP, std::popcount(value) % 2 == 1); }

void Cpu::compare(uint16_t a, uint16_t b) {
    setbit(kstlgt, a > b);
    setbit(kstagt, static_cast<int16_t>(a) > static_cast<int16_t>(b));
    setbit(kstEQ, a == b);
}

void Cpu::comparebyte(uint8_t a, uint8_t b) {
    setbit(kstlgt, a > b);
    setbit(kstagt, static_cast<int8_t>(a) > static_cast<int8_t>(b));
    setbit(kstEQ, a == b);
}

uint16_t Cpu::add(uint16_t a, uint16_t b) {
    unsigned sum = unsigned{a} + b;
    auto r = static_cast<uint16_t>(sum);
    setbit(kstC, sum > 0xFFFF);
    setbit(kstOV, (~(a ^ b) & (a ^ r) & 0x8000) != 0);
    setlae(r);
    return r;
}

// d - s, done as d + ~s + 1: the carry is set when there is no borrow.
uint16_t Cpu::subtract(uint16_t d, uint16_t s) {
    auto r = static_cast<uint16_t>(d - s);
    setbit(kstC, d >= s);
    setbit(kstOV, ((d ^ s) & (d ^ r) & 0x8000) != 0);
    setlae(r);
    return r;
}

uint8_t Cpu::addbyte(uint8_t a, uint8_t b) {
    unsigned sum = unsigned{a} + b;
    auto r = static_cast<uint8_t>(sum);
    setbit(kstC, sum > 0xFF);
    setbit(kstOV, (~(a ^ b) & (a ^ r) & 0x80) != 0);
    setlaebyte(r);
    setparity(r);
    return r;
}

uint8_t Cpu::subtractbyte(uint8_t d, uint8_t s) {
    auto r = static_cast<uint8_t>(d - s);
    setbit(kstC, d >= s);
    setbit(kstOV, ((d ^ s) & (d ^ r) & 0x80) != 0);
    setlaebyte(r);
    setparity(r);
    return r;
}

// ---- fetching and addressing ----

uint16_t Cpu::fetch() {
    uint16_t word = mem_.readword(pc);
    pc = static_cast<uint16_t>(pc + 2);
    return word;
}

// The effective address of a general operand; auto-increment adds 1 for bytes, 2 for words.
// Each mode adds its address time: register 0, indirect 4, symbolic and indexed 8,
// auto-increment 6 for a byte operand and 8 for a word.
uint16_t Cpu::operandaddress(unsigned t, unsigned r, bool byte) {
    uint16_t ra = regaddress(r);
    switch (t) {
    case 0: return ra;
    case 1: cycles += 4; return mem_.readword(ra);
    case 2: {
        cycles += 8;
        uint16_t base = fetch();
        return r == 0 ? base : static_cast<uint16_t>(base + mem_.readword(ra));
    }
    default: {
        cycles += byte ? 6 : 8;
        uint16_t address = mem_.readword(ra);
        mem_.writeword(ra, static_cast<uint16_t>(address + (byte ? 1 : 2)));
        return address;
    }
    }
}

bool Cpu::executable(uint16_t address) const {
    if (address >= begin_ && address < end_) return true;
    return address >= wp && unsigned{address} < unsigned{wp} + 32;
}

void Cpu::contextswitch(uint16_t newwp, uint16_t newpc) {
    uint16_t oldwp = wp;
    uint16_t oldpc = pc;
    uint16_t oldst = st;
    wp = static_cast<uint16_t>(newwp & 0xFFFE);
    mem_.writeword(regaddress(13), oldwp);
    mem_.writeword(regaddress(14), oldpc);
    mem_.writeword(regaddress(15), oldst);
    pc = static_cast<uint16_t>(newpc & 0xFFFE);
}

// ---- the instruction loop ----

Stop Cpu::step() {
    uint16_t word;
    bool viax = pendingx_;
    if (viax) {
        pendingx_ = false;
        word = xword_;
    } else {
        instrpc_ = pc;
        if (!executable(pc)) {
            faultpc_ = pc;
            return Stop::Outside;
        }
        word = fetch();
    }
    Stop stop = execute(word);
    // The X has already fetched this word: its time is the instruction's own less the fetch.
    if (viax) cycles -= 4;
    if (stop != Stop::None) {
        faultpc_ = instrpc_;
        faultword_ = word;
    }
    return stop;
}

RunResult Cpu::run(uint64_t limit, const std::function<void()>& before) {
    RunResult result;
    result.limit = limit;
    uint64_t startcycles = cycles;
    while (result.executed < limit) {
        if (before) before();
        Stop stop = step();
        ++result.executed;
        result.cycles = cycles - startcycles;
        if (stop != Stop::None) {
            result.stop = stop;
            result.pc = faultpc_;
            result.word = faultword_;
            return result;
        }
        if (auto status = mem_.exitstatus()) {
            result.stop = Stop::Exited;
            result.status = *status;
            return result;
        }
    }
    result.stop = Stop::Limit;
    result.pc = pendingx_ ? instrpc_ : pc;
    return result;
}

Stop Cpu::execute(uint16_t word) {
    if (word >= 0x4000) {
        dualoperand(word);
        return Stop::None;
    }
    if (word >= 0x2000) {
        dualregister(word);
        return Stop::None;
    }
    if (word >= 0x1000) {
        jump(word);
        return Stop::None;
    }
    if (word >= 0x0C00) return illegal();
    if (word >= 0x0800) {
        shift(word);
        return Stop::None;
    }
    if (word >= 0x0780) return illegal();
    if (word >= 0x0400) return singleoperand(word);
    if (word >= 0x0340) return control(word);
    if (word >= 0x0320) return illegal();
    if (word >= 0x0200) {
        immediate(word);
        return Stop::None;
    }
    return illegal();
}

// An undefined word takes the time of its decoding.
Stop Cpu::illegal() {
    cycles += 6;
    return Stop::Illegal;
}

// Format I: SZC S C A MOV SOC and their byte forms, 14 cycles each before addressing.
void Cpu::dualoperand(uint16_t word) {
    cycles += 14;
    bool byte = (word & 0x1000) != 0;
    unsigned op = word >> 13;  // 2 SZC, 3 S, 4 C, 5 A, 6 MOV, 7 SOC
    uint16_t sa = operandaddress((word >> 4) & 3, word & 15, byte);
    uint16_t da = operandaddress((word >> 10) & 3, (word >> 6) & 15, byte);
    if (byte) {
        uint8_t s = mem_.readbyte(sa, true);
        if (op == 6) {  // MOVB
            setlaebyte(s);
            setparity(s);
            mem_.writebyte(da, s);
            return;
        }
        uint8_t d = mem_.readbyte(da);
        uint8_t r = 0;
        switch (op) {
        case 2: r = static_cast<uint8_t>(d & ~s); break;
        case 3: r = subtractbyte(d, s); break;
        case 4:
            comparebyte(s, d);
            setparity(s);
            return;
        case 5: r = addbyte(d, s); break;
        default: r = static_cast<uint8_t>(d | s); break;
        }
        if (op == 2 || op == 7) {
            setlaebyte(r);
            setparity(r);
        }
        mem_.writebyte(da, r);
        return;
    }
    uint16_t s = mem_.readword(sa, true);
    if (op == 6) {  // MOV
        setlae(s);
        mem_.writeword(da, s);
        return;
    }
    uint16_t d = mem_.readword(da);
    uint16_t r = 0;
    switch (op) {
    case 2: r = static_cast<uint16_t>(d & ~s); setlae(r); break;
    case 3: r = subtract(d, s); break;
    case 4: compare(s, d); return;
    case 5: r = add(d, s); break;
    default: r = static_cast<uint16_t>(d | s); setlae(r); break;
    }
    mem_.writeword(da, r);
}

// Formats III, IV and IX: COC CZC XOR XOP LDCR STCR MPY DIV.
void Cpu::dualregister(uint16_t word) {
    unsigned op = (word >> 10) & 7;
    unsigned d = (word >> 6) & 15;
    unsigned ts = (word >> 4) & 3;
    unsigned s = word & 15;
    switch (op) {
    case 3: {  // XOP: BLWP through the vector at >0040 + 4n; R11 gets the operand's address
        cycles += 36;
        uint16_t sa = operandaddress(ts, s, false);
        uint16_t vector = static_cast<uint16_t>(0x0040 + 4 * d);
        contextswitch(mem_.readword(vector), mem_.readword(static_cast<uint16_t>(vector + 2)));
        mem_.writeword(regaddress(11), sa);
        st |= kstX;
        return;
    }
    case 4:
    case 5: {  // LDCR, STCR: the CRU reads as zeros and takes what is written
        unsigned count = d == 0 ? 16 : d;
        bool byte = count <= 8;
        cycles += crutime(op == 4, count);
        uint16_t sa = operandaddress(ts, s, byte);
        if (op == 4) {
            if (byte) {
                uint8_t v = mem_.readbyte(sa, true);
                setlaebyte(v);
                setparity(v);
            } else {
                setlae(mem_.readword(sa, true));
            }
        } else if (byte) {
            mem_.writebyte(sa, 0);
            setlaebyte(0);
            setparity(0);
        } else {
            mem_.writeword(sa, 0);
            setlae(0);
        }
        return;
    }
    default: break;
    }
    if (op != 7) cycles += op == 6 ? 52 : 14;  // MPY; COC, CZC, XOR (DIV's time is below)
    uint16_t source = mem_.readword(operandaddress(ts, s, false), true);
    uint16_t dest = reg(d);
    switch (op) {
    case 0: setbit(kstEQ, (source & dest) == source); break;  // COC
    case 1: setbit(kstEQ, (source & dest) == 0); break;       // CZC
    case 2: {                                                  // XOR
        auto r = static_cast<uint16_t>(source ^ dest);
        setlae(r);
        mem_.writeword(regaddress(d), r);
        break;
    }
    case 6: {  // MPY: the 32-bit product in Rd (high) and Rd+1 (low)
        uint32_t product = uint32_t{source} * dest;
        mem_.writeword(regaddress(d), static_cast<uint16_t>(product >> 16));
        mem_.writeword(regaddress(d + 1), static_cast<uint16_t>(product));
        break;
    }
    default: {  // DIV: Rd:Rd+1 / source; overflow when the quotient needs more than 16 bits
        // 16 cycles when it overflows; else 92 to 124 by the data, counted as 124
        if (source <= dest) {
            cycles += 16;
            setbit(kstOV, true);
            break;
        }
        cycles += 124;
        uint32_t dividend = uint32_t{dest} << 16 | mem_.readword(regaddress(d + 1));
        mem_.writeword(regaddress(d), static_cast<uint16_t>(dividend / source));
        mem_.writeword(regaddress(d + 1), static_cast<uint16_t>(dividend % source));
        setbit(kstOV, false);
        break;
    }
    }
}

// Format V: SRA SRL SLA SRC; a count of 0 takes the low four bits of R0, 0 there meaning 16.
void Cpu::shift(uint16_t word) {
    unsigned op = (word >> 8) & 3;
    unsigned count = (word >> 4) & 15;
    unsigned w = word & 15;
    // 12 + 2 per bit; a count taken from R0 costs 8 more, 52 in all for 16
    if (count == 0) {
        count = reg(0) & 15;
        if (count == 0) count = 16;
        cycles += 20 + 2 * count;
    } else {
        cycles += 12 + 2 * count;
    }
    uint16_t v = reg(w);
    uint16_t r = 0;
    bool carry = false;
    switch (op) {
    case 0:  // SRA
        r = static_cast<uint16_t>(static_cast<int16_t>(v) >> count);
        carry = (static_cast<int16_t>(v) >> (count - 1)) & 1;
        break;
    case 1:  // SRL
        r = static_cast<uint16_t>(unsigned{v} >> count);
        carry = (v >> (count - 1)) & 1;
        break;
    case 2: {  // SLA: overflow when the sign bit changes at any point of the shift
        r = static_cast<uint16_t>(unsigned{v} << count);
        carry = (unsigned{v} << (count - 1)) & 0x8000;
        bool overflow = false;
        for (unsigned i = 0, x = v; i < count; ++i, x <<= 1)
            overflow = overflow || ((x ^ (x << 1)) & 0x8000) != 0;
        setbit(kstOV, overflow);
        break;
    }
    default:  // SRC
        r = static_cast<uint16_t>((unsigned{v} >> (count % 16)) | (unsigned{v} << ((16 - count % 16) % 16)));
        carry = (r & 0x8000) != 0;
        break;
    }
    setbit(kstC, carry);
    setlae(r);
    mem_.writeword(regaddress(w), r);
}

// Format VI: BLWP B X CLR NEG INV INC INCT DEC DECT BL SWPB SETO ABS.
Stop Cpu::singleoperand(uint16_t word) {
    unsigned op = (word >> 6) - 0x10;
    cycles += ksingletime[op];
    uint16_t sa = operandaddress((word >> 4) & 3, word & 15, false);
    switch (op) {
    case 0:  // BLWP
        contextswitch(mem_.readword(sa), mem_.readword(static_cast<uint16_t>(sa + 2)));
        return Stop::None;
    case 1: pc = static_cast<uint16_t>(sa & 0xFFFE); return Stop::None;  // B
    case 2:  // X: the next step executes the word at the operand, with the PC unchanged
        xword_ = mem_.readword(sa, true);
        pendingx_ = true;
        return Stop::None;
    case 3: mem_.writeword(sa, 0); return Stop::None;  // CLR
    case 10:  // BL
        mem_.writeword(regaddress(11), pc);
        pc = static_cast<uint16_t>(sa & 0xFFFE);
        return Stop::None;
    case 12: mem_.writeword(sa, 0xFFFF); return Stop::None;  // SETO
    default: break;
    }
    uint16_t v = mem_.readword(sa, true);
    switch (op) {
    case 4: mem_.writeword(sa, subtract(0, v)); break;  // NEG
    case 5: {                                            // INV
        auto r = static_cast<uint16_t>(~v);
        setlae(r);
        mem_.writeword(sa, r);
        break;
    }
    case 6: mem_.writeword(sa, add(v, 1)); break;        // INC
    case 7: mem_.writeword(sa, add(v, 2)); break;        // INCT
    case 8: mem_.writeword(sa, subtract(v, 1)); break;   // DEC
    case 9: mem_.writeword(sa, subtract(v, 2)); break;   // DECT
    case 11: mem_.writeword(sa, static_cast<uint16_t>(v << 8 | v >> 8)); break;  // SWPB
    default:  // ABS: the status compares the old value with zero
        if (static_cast<int16_t>(v) < 0) cycles += 2;
        setlae(v);
        setbit(kstC, false);
        setbit(kstOV, v == 0x8000);
        if (static_cast<int16_t>(v) < 0) mem_.writeword(sa, static_cast<uint16_t>(-v));
        break;
    }
    return Stop::None;
}

// Format VIII: LI AI ANDI ORI CI STWP STST LWPI LIMI.
void Cpu::immediate(uint16_t word) {
    unsigned op = (word >> 5) - 0x10;
    unsigned w = word & 15;
    cycles += kimmediatetime[op];
    switch (op) {
    case 5: setreg(w, wp); return;  // STWP
    case 6: setreg(w, st); return;  // STST
    case 7: wp = static_cast<uint16_t>(fetch() & 0xFFFE); return;  // LWPI
    case 8: st = static_cast<uint16_t>((st & ~kstmask) | (fetch() & kstmask)); return;  // LIMI
    default: break;
    }
    uint16_t value = fetch();
    uint16_t r = reg(w);
    switch (op) {
    case 0: r = value; setlae(r); break;                                  // LI
    case 1: r = add(r, value); break;                                     // AI
    case 2: r = static_cast<uint16_t>(r & value); setlae(r); break;      // ANDI
    case 3: r = static_cast<uint16_t>(r | value); setlae(r); break;      // ORI
    default: compare(r, value); return;                                   // CI
    }
    mem_.writeword(regaddress(w), r);
}

// Format VII: IDLE RSET RTWP CKON CKOF LREX. Nothing outside the processor answers the
// external instructions, so they do nothing; IDLE would wait for ever.
Stop Cpu::control(uint16_t word) {
    unsigned op = (word >> 5) - 0x1A;
    cycles += op == 2 ? 14 : 12;  // RTWP; the others
    switch (op) {
    case 0: return Stop::Idle;
    case 1: st = static_cast<uint16_t>(st & ~kstmask); break;  // RSET
    case 2: {                                                   // RTWP
        uint16_t newst = reg(15);
        uint16_t newpc = reg(14);
        uint16_t newwp = reg(13);
        st = newst;
        pc = static_cast<uint16_t>(newpc & 0xFFFE);
        wp = static_cast<uint16_t>(newwp & 0xFFFE);
        break;
    }
    default: break;
    }
    return Stop::None;
}

// Format II: the jumps, and the CRU bit instructions (the CRU reads as zeros).
void Cpu::jump(uint16_t word) {
    unsigned op = (word >> 8) & 15;
    bool lgt = st & kstlgt, agt = st & kstagt, eq = st & kstEQ;
    bool taken = false;
    switch (op) {
    case 0x0: taken = true; break;                   // JMP
    case 0x1: taken = !agt && !eq; break;            // JLT
    case 0x2: taken = !lgt || eq; break;             // JLE
    case 0x3: taken = eq; break;                     // JEQ
    case 0x4: taken = lgt || eq; break;              // JHE
    case 0x5: taken = agt; break;                    // JGT
    case 0x6: taken = !eq; break;                    // JNE
    case 0x7: taken = !(st & kstC); break;           // JNC
    case 0x8: taken = st & kstC; break;              // JOC
    case 0x9: taken = !(st & kstOV); break;          // JNO
    case 0xA: taken = !lgt && !eq; break;            // JL
    case 0xB: taken = lgt && !eq; break;             // JH
    case 0xC: taken = st & kstOP; break;             // JOP
    case 0xF: cycles += 12; setbit(kstEQ, false); return;  // TB
    default: cycles += 12; return;                         // SBO, SBZ
    }
    cycles += taken ? 10 : 8;
    if (taken) pc = static_cast<uint16_t>(pc + 2 * static_cast<int8_t>(word & 0xFF));
}

}  // namespace tms
