/*
 * Turns assembly source into a 64 KiB image in two passes with a link step between them. addfile
 * splits a text into the lines of a Unit. assemble runs pass1 over the units to fix addresses and
 * symbols, link gathers the DEF'd symbols, and pass2 encodes the kept statements into
 * image_.memory. Faults travel as LineError and are caught per line or per statement, so one run
 * can collect many. Files must be added before assemble, which can run only once, since symbols
 * and placements stay in the units.
 */
#include "assembler.h"

#include <algorithm>
#include <functional>
#include <set>

#include "hex.h"
#include "lexer.h"
#include "opcodes.h"

namespace tms {

namespace {

enum class Directive { None, Data, Byte, Text, Bss, Even, Equ, Def, Ref, End };

Directive finddirective(std::string_view name) {
    static const std::map<std::string_view, Directive> table{
        {"DATA", Directive::Data}, {"BYTE", Directive::Byte}, {"TEXT", Directive::Text},
        {"BSS", Directive::Bss},   {"EVEN", Directive::Even}, {"EQU", Directive::Equ},
        {"DEF", Directive::Def},   {"REF", Directive::Ref},   {"END", Directive::End}};
    auto it = table.find(name);
    return it == table.end() ? Directive::None : it->second;
}

// "R0" to "R15", in any case: the workspace register names.
std::optional<uint16_t> registername(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'R' && name[0] != 'r')) return std::nullopt;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // Leading zeros are refused as well, so "R07" is not a register while "R0" and "R10" are.
    if (n > 15 || (name.size() == 3 && name[1] == '0')) return std::nullopt;
    return static_cast<uint16_t>(n);
}

// How many operands each format takes.
size_t operandcount(Format format) {
    switch (format) {
    case Format::Dual:
    case Format::DualRegister:
    case Format::Xop:
    case Format::CruMulti:
    case Format::Shift:
    case Format::Immediate: return 2;
    case Format::Jump:
    case Format::CruBit:
    case Format::Single:
    case Format::ImmediateOnly:
    case Format::RegisterOnly: return 1;
    case Format::Control:
    case Format::Plain: return 0;
    }
    return 0;
}

// Whether operand i of a format is a general operand (with the four addressing modes).
bool generaloperand(Format format, size_t i) {
    switch (format) {
    case Format::Dual: return true;
    case Format::DualRegister:
    case Format::Xop:
    case Format::CruMulti: return i == 0;
    case Format::Single: return true;
    default: return false;
    }
}

}  // namespace

struct Assembler::Statement {
    int line = 0;
    const OpInfo* op = nullptr;
    Directive directive = Directive::None;
    std::vector<Operand> operands;  // expressions are kept as the reg field of a Register operand
    std::string text;               // TEXT
    uint16_t address = 0;
};

// The state of one file across both passes. symbols holds addresses and EQU values alike, and
// lines keeps the source so that error can quote a line by its number.
struct Assembler::Unit {
    struct Symbol {
        uint16_t value;
        int line;
    };
    std::string name;
    std::vector<std::string> lines;
    std::map<std::string, Symbol> symbols;
    std::vector<std::pair<std::string, int>> defs;
    std::set<std::string> refs;
    std::vector<Statement> statements;
    std::vector<std::pair<std::string, int>> pending;  // labels waiting for the next address
    uint32_t base = 0;
    uint32_t end = 0;  // past the device when the program does not fit
    uint32_t code = 0;
    bool ended = false;  // END seen: the rest of the file is not read
};

namespace {

// Parses one operand; a fault in it is reported with the operand's text.
template <typename Parse>
auto parsed(const std::string& text, Parse parse) {
    try {
        return parse(text);
    } catch (const LineError& e) {
        if (text.empty()) throw LineError("missing operand");
        throw LineError("bad operand " + text + " (" + e.what() + ")");
    }
}

// Expression evaluation over the symbols one file sees. The lookup gives the value of a
// name or throws; in a register field ("registercontext") R0 to R15 always name registers.
using Lookup = std::function<uint16_t(const std::string& name, bool registercontext)>;

class Evaluator {
public:
    Evaluator(Lookup lookup, uint16_t here) : lookup_(std::move(lookup)), here_(here) {}

    // Works strictly from left to right with no precedence, modulo 65536: 2+3*4 gives 20, and 1-2
    // gives >FFFF.
    uint16_t value(const Expr& expr, bool registercontext = false) const {
        uint16_t acc = 0;
        for (const Term& term : expr.terms) {
            uint16_t v = term.value;
            if (term.kind == Term::Kind::Here) v = here_;
            if (term.kind == Term::Kind::Symbol) v = lookup_(term.name, registercontext);
            if (term.negate) v = static_cast<uint16_t>(-v);
            switch (term.op) {
            case '+': acc = static_cast<uint16_t>(acc + v); break;
            case '-': acc = static_cast<uint16_t>(acc - v); break;
            case '*': acc = static_cast<uint16_t>(acc * v); break;
            default:
                if (v == 0) throw LineError("division by zero in " + expr.text);
                // Division needs the sign: >FFFE / 2 is -1, stored as >FFFF, where an unsigned
                // division would give >7FFF. The operands widen to int, so >8000 / >FFFF yields
                // >8000 without overflow.
                acc = static_cast<uint16_t>(static_cast<int16_t>(acc) / static_cast<int16_t>(v));
            }
        }
        return acc;
    }

    uint16_t reg(const Expr& expr) const {
        uint16_t v = value(expr, true);
        if (v > 15) throw LineError("bad operand " + expr.text + " (register expected)");
        return v;
    }

private:
    Lookup lookup_;
    uint16_t here_;
};

}  // namespace

std::string formaterror(const AsmError& error) {
    return error.file + ":" + std::to_string(error.line) + ": " + error.message + ": " + error.text;
}

std::optional<uint16_t> Image::symbol(const std::string& name) const {
    auto it = globals.find(name);
    if (it == globals.end()) return std::nullopt;
    return it->second;
}

// Defined here, where Unit is complete, because destroying the vector of units needs its full
// definition.
Assembler::Assembler() = default;
Assembler::~Assembler() = default;

void Assembler::addfile(std::string name, std::string_view text) {
    Unit unit;
    unit.name = std::move(name);
    size_t start = 0;
    // Blank lines are kept, since a line's index plus one is its number in errors. A final newline
    // adds no empty line.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        unit.lines.push_back(std::move(line));
        start = end + 1;
    }
    units_.push_back(std::move(unit));
}

void Assembler::error(const Unit& unit, int line, const std::string& message) {
    errors_.push_back({unit.name, line, message, unit.lines[static_cast<size_t>(line - 1)]});
}

bool Assembler::assemble() {
    uint32_t base = kloadaddress;
    for (Unit& unit : units_) {
        pass1(unit, base);
        // Rounds an odd end up for the next file: after an end of >0103 it starts at >0104. The
        // skipped byte belongs to neither file's count.
        base = (unit.end + 1u) & ~1u;
        image_.files.push_back({unit.name, unit.code, unit.end - unit.base - unit.code});
    }
    // After an overflow link and pass2 are skipped: addresses may have been cut to 16 bits, and
    // the statements from the overflow on were not kept.
    if (overflowunit_ != nullptr) {
        // Reported once, at the first statement that does not fit; nothing is placed.
        uint32_t end = units_.back().end;
        error(*overflowunit_, overflowline_,
              "the program does not fit below " + hexword(kdevicebase) + " (it needs " +
                  std::to_string(end - kloadaddress) + " bytes from " + hexword(kloadaddress) +
                  ", the room there is " + std::to_string(kdevicebase - kloadaddress) + ")");
    } else {
        image_.end = units_.empty() ? kloadaddress : static_cast<uint16_t>(units_.back().end);
        link();
        for (Unit& unit : units_) pass2(unit);
    }
    // Link errors arrive after those of pass 1 for all files, so the list is put back in source
    // order. Being stable, the sort leaves several errors on one line in the order they were
    // found.
    std::stable_sort(errors_.begin(), errors_.end(), [this](const AsmError& a, const AsmError& b) {
        auto index = [this](const std::string& file) {
            for (size_t i = 0; i < units_.size(); ++i)
                if (units_[i].name == file) return i;
            return units_.size();
        };
        if (a.file != b.file) return index(a.file) < index(b.file);
        return a.line < b.line;
    });
    return errors_.empty();
}

// lc is the location counter, 32 bits wide so that it can run past >FFFF without wrapping. A line
// that throws is reported and reading goes on with the next.
void Assembler::pass1(Unit& unit, uint32_t base) {
    unit.base = base;
    uint32_t lc = base;
    for (size_t i = 0; i < unit.lines.size(); ++i) {
        int line = static_cast<int>(i + 1);
        try {
            if (unit.ended) break;
            statement1(unit, line, lc);
        } catch (const LineError& e) {
            error(unit, line, e.what());
        }
    }
    // Labels with no statement placed after them name the first address past the file's contents.
    for (const auto& [label, line] : unit.pending) unit.symbols[label] = {static_cast<uint16_t>(lc), line};
    unit.pending.clear();
    unit.end = lc;
}

// Reads one line, advances lc by its size and keeps the statement for pass 2. Operands are parsed
// here but mostly not evaluated, which lets them name symbols defined further down; BSS and EQU
// are the exceptions. An instruction rejected here takes no space, and its label stays pending for
// the next statement placed.
void Assembler::statement1(Unit& unit, int line, uint32_t& lc) {
    const std::string& text = unit.lines[static_cast<size_t>(line - 1)];
    LineFields fields = splitline(text);
    if (!fields.statement) return;
    std::string name = uppercase(fields.mnemonic);
    bool equate = name == "EQU";
    if (!fields.label.empty()) {
        // A label may still be waiting in pending and not yet be in symbols, so both are searched.
        // The duplicate is recorded rather than thrown, so the statement still takes its space and
        // later addresses hold.
        if (unit.symbols.count(fields.label) ||
            std::any_of(unit.pending.begin(), unit.pending.end(),
                        [&](const auto& p) { return p.first == fields.label; }))
            error(unit, line, "doubly defined symbol " + fields.label);
        else if (!equate)
            unit.pending.emplace_back(fields.label, line);
    }
    if (fields.mnemonic.empty()) return;

    Statement st;
    st.line = line;
    st.op = findopcode(name);
    st.directive = finddirective(name);
    if (!st.op && st.directive == Directive::None) throw LineError("unknown mnemonic " + fields.mnemonic);

    // Values needed in pass 1 (BSS, EQU) may use only what the file has defined so far.
    Lookup lookupfn = [&unit](const std::string& symbol, bool registercontext) -> uint16_t {
        if (registercontext)
            if (auto r = registername(symbol)) return *r;
        auto it = unit.symbols.find(symbol);
        if (it != unit.symbols.end()) return it->second.value;
        if (auto r = registername(symbol)) return *r;
        throw LineError(symbol + " must be defined before this line");
    };
    auto bind = [&](uint32_t address) {
        for (const auto& [label, labelline] : unit.pending)
            unit.symbols[label] = {static_cast<uint16_t>(address), labelline};
        unit.pending.clear();
    };
    auto align = [&] { lc = (lc + 1) & ~1u; };

    std::vector<std::string> operands = splitoperands(fields.operands);
    uint32_t size = 0;
    if (st.op) {
        size_t count = operandcount(st.op->format);
        if (count == 0) operands.clear();  // the rest of the line is a remark
        if (operands.size() != count)
            throw LineError("wrong number of operands for " + name + " (" + std::to_string(count) + " expected)");
        size = 2;
        for (size_t i = 0; i < count; ++i) {
            Operand operand;
            if (generaloperand(st.op->format, i)) {
                operand = parsed(operands[i], parseoperand);
                // Must agree with encode, which writes one more word for such an operand: a MOV
                // with two symbolic operands takes 6 bytes.
                if (operand.extraword()) size += 2;
            } else {
                operand.reg = parsed(operands[i], parseexpr);
            }
            st.operands.push_back(std::move(operand));
        }
        if (st.op->format == Format::Immediate || st.op->format == Format::ImmediateOnly) size += 2;
        // Aligning comes before bind so that a label names the instruction and not the skipped
        // byte: with lc at >0103 both land on >0104. Parsing is already done, so a bad operand
        // leaves lc alone.
        align();
        bind(lc);
    } else {
        switch (st.directive) {
        case Directive::Data:
        case Directive::Byte:
            if (operands.empty()) throw LineError("missing operand");
            for (const std::string& op : operands) {
                Operand operand;
                operand.reg = parsed(op, parseexpr);
                st.operands.push_back(std::move(operand));
            }
            if (st.directive == Directive::Data) align();
            bind(lc);
            size = static_cast<uint32_t>(operands.size() * (st.directive == Directive::Data ? 2 : 1));
            break;
        case Directive::Text:
            st.text = parsed(fields.operands, parsestring);
            bind(lc);
            size = static_cast<uint32_t>(st.text.size());
            break;
        case Directive::Bss: {
            if (operands.size() != 1) throw LineError("wrong number of operands for BSS (1 expected)");
            bind(lc);
            // Nothing is written for the reserved bytes, so they keep the image's initial zeros.
            // The size is unsigned: -2 asks for 65534 bytes and ends in the overflow report.
            size = Evaluator(lookupfn, static_cast<uint16_t>(lc)).value(parsed(operands[0], parseexpr));
            break;
        }
        case Directive::Even:
            // Labels stay pending here, so one on EVEN names whatever is placed next.
            align();
            break;
        case Directive::Equ: {
            if (fields.label.empty()) throw LineError("EQU needs a label");
            if (operands.size() != 1) throw LineError("wrong number of operands for EQU (1 expected)");
            uint16_t value = Evaluator(lookupfn, static_cast<uint16_t>(lc)).value(parsed(operands[0], parseexpr));
            // The value is stored at once and takes no space. try_emplace leaves an earlier symbol
            // untouched when this one was reported as a duplicate.
            unit.symbols.try_emplace(fields.label, Unit::Symbol{value, line});
            break;
        }
        case Directive::Def:
        case Directive::Ref:
            if (operands.empty()) throw LineError("missing operand");
            for (const std::string& symbol : operands) {
                if (!validsymbol(symbol)) throw LineError("bad symbol name " + symbol);
                // Only noted here: link looks the name up after the whole file is read, so a DEF
                // may come before its label.
                if (st.directive == Directive::Def) unit.defs.emplace_back(symbol, line);
                else unit.refs.insert(symbol);
            }
            break;
        case Directive::End:
        case Directive::None:
            break;
        }
    }
    st.address = static_cast<uint16_t>(lc);
    // A statement may end exactly at >FFF0, as the end is exclusive. Only the first one past it is
    // remembered, for a single report.
    if (lc + size > kdevicebase && overflowunit_ == nullptr) {
        overflowunit_ = &unit;
        overflowline_ = line;
    }
    lc += size;
    if (st.op) unit.code += size;
    if (st.directive == Directive::End) unit.ended = true;
    // Past the device the count goes on, for the size in the report, but nothing is kept.
    if (overflowunit_ == nullptr) unit.statements.push_back(std::move(st));
}

void Assembler::link() {
    std::map<std::string, const Unit*> owner;
    for (const Unit& unit : units_) {
        for (const auto& [symbol, line] : unit.defs) {
            auto it = unit.symbols.find(symbol);
            if (it == unit.symbols.end()) {
                error(unit, line, "undefined symbol " + symbol);
                continue;
            }
            auto previous = owner.find(symbol);
            // The first file to DEF a name keeps it and later ones are reported; a repeated DEF
            // within one file is accepted.
            if (previous != owner.end()) {
                if (previous->second != &unit)
                    error(unit, line, "doubly defined symbol " + symbol + " (also DEF'd in " + previous->second->name + ")");
                continue;
            }
            owner[symbol] = &unit;
            image_.globals[symbol] = it->second.value;
        }
    }
}

void Assembler::pass2(Unit& unit) {
    for (const Statement& st : unit.statements) {
        try {
            encode(unit, st);
        } catch (const LineError& e) {
            error(unit, st.line, e.what());
        }
    }
}

void Assembler::encode(Unit& unit, const Statement& st) {
    // The order decides which meaning of a name wins: in a register field R0 to R15 first, then
    // the file's own symbols, then REF'd globals, and last a register name as a plain number. So
    // DATA R3 gives 3 unless the file defines or REFs R3.
    Lookup lookup = [&](const std::string& symbol, bool registercontext) -> uint16_t {
        if (registercontext)
            if (auto r = registername(symbol)) return *r;
        auto it = unit.symbols.find(symbol);
        if (it != unit.symbols.end()) return it->second.value;
        auto global = image_.globals.find(symbol);
        if (unit.refs.count(symbol)) {
            if (global != image_.globals.end()) return global->second;
            throw LineError("undefined symbol " + symbol + " (REF'd, but no file DEFs it)");
        }
        if (auto r = registername(symbol)) return *r;
        if (global != image_.globals.end())
            throw LineError("undefined symbol " + symbol + " (DEF'd by another file, but not REF'd here)");
        throw LineError("undefined symbol " + symbol);
    };
    // The current location is the statement's start for all its operands, so it does not advance
    // along a DATA list.
    Evaluator eval(lookup, st.address);
    std::vector<uint8_t>& mem = image_.memory;
    // The high byte goes first: >1234 at >0200 puts >12 there and >34 at >0201.
    auto putword = [&](uint16_t address, uint16_t word) {
        mem[address] = static_cast<uint8_t>(word >> 8);
        mem[static_cast<uint16_t>(address + 1)] = static_cast<uint8_t>(word);
    };

    if (st.directive == Directive::Data) {
        uint16_t address = st.address;
        for (const Operand& op : st.operands) {
            putword(address, eval.value(op.reg));
            address = static_cast<uint16_t>(address + 2);
        }
        return;
    }
    if (st.directive == Directive::Byte) {
        uint16_t address = st.address;
        for (const Operand& op : st.operands) mem[address++] = static_cast<uint8_t>(eval.value(op.reg));
        return;
    }
    if (st.directive == Directive::Text) {
        std::copy(st.text.begin(), st.text.end(), mem.begin() + st.address);
        return;
    }
    if (!st.op) return;

    // A general operand gives its T and S (or D) fields and perhaps a word that follows.
    std::vector<uint16_t> extra;
    // Returns six bits, the mode above the register: mode 3 with R5 gives >35. A symbolic operand
    // also pushes its address to extra, so calls must follow the order of the operands.
    auto general = [&](const Operand& op) -> uint16_t {
        uint16_t t = 0;
        uint16_t r = 0;
        switch (op.mode) {
        case Operand::Mode::Register: t = 0; r = eval.reg(op.reg); break;
        case Operand::Mode::Indirect: t = 1; r = eval.reg(op.reg); break;
        case Operand::Mode::AutoIncrement: t = 3; r = eval.reg(op.reg); break;
        case Operand::Mode::Symbolic:
            t = 2;
            if (op.indexed) {
                r = eval.reg(op.reg);
                // With mode 2 a register field of 0 means no index, so indexing by R0 could not be
                // told from a plain address.
                if (r == 0) throw LineError("bad operand @" + op.address.text + "(" + op.reg.text + ") (R0 cannot index)");
            }
            extra.push_back(eval.value(op.address));
            break;
        }
        return static_cast<uint16_t>(t << 4 | r);
    };
    // The unsigned comparison also refuses negatives, as -1 is 65535. Register context makes R0
    // read as 0, so a shift written with count R0 gets the field 0 that tells the processor to
    // take the count from R0.
    auto small = [&](const Expr& expr, uint16_t limit, const char* what) {
        uint16_t v = eval.value(expr, true);
        if (v > limit) throw LineError("bad operand " + expr.text + " (" + what + " expected)");
        return v;
    };

    uint16_t word = st.op->opcode;
    const std::vector<Operand>& ops = st.operands;
    switch (st.op->format) {
    case Format::Dual: {
        // The source goes first so that its extra word precedes the destination's, the order in
        // which the processor fetches them. For R1 to *R2 the fields are >01 and >12, and >12 << 6
        // | >01 sets >0481.
        uint16_t source = general(ops[0]);
        uint16_t dest = general(ops[1]);
        word |= static_cast<uint16_t>(dest << 6 | source);
        break;
    }
    case Format::Jump: {
        uint16_t target = eval.value(ops[0].reg);
        // Jumps count from the word after the instruction. From >0200 to >01FE the distance is
        // >01FE - >0202 = -4 bytes, stored as -2 words, or >FE. The signed 8-bit field gives the
        // limits -256 to 254.
        int distance = static_cast<int16_t>(static_cast<uint16_t>(target - (st.address + 2)));
        if (distance % 2 != 0) throw LineError("jump to an odd address " + hexword(target));
        if (distance < -256 || distance > 254)
            throw LineError("jump out of range (" + hexword(target) + " is " + std::to_string(distance) +
                            " bytes from the next instruction)");
        word |= static_cast<uint16_t>((distance / 2) & 0xFF);
        break;
    }
    case Format::CruBit: {
        // Read as signed so that negative offsets pass the range test; -1 is >FFFF here and
        // becomes >FF in the low byte.
        int offset = static_cast<int16_t>(eval.value(ops[0].reg));
        if (offset < -128 || offset > 127) throw LineError("bad operand " + ops[0].reg.text + " (CRU bit offset -128 to 127 expected)");
        word |= static_cast<uint16_t>(offset & 0xFF);
        break;
    }
    case Format::DualRegister:
        word |= general(ops[0]);
        word |= static_cast<uint16_t>(eval.reg(ops[1].reg) << 6);
        break;
    case Format::Xop:
        word |= general(ops[0]);
        word |= static_cast<uint16_t>(small(ops[1].reg, 15, "operation number 0 to 15") << 6);
        break;
    case Format::CruMulti:
        word |= general(ops[0]);
        // A count of 16 does not fit in four bits and is stored as 0, which Cpu::dualregister
        // reads back as 16.
        word |= static_cast<uint16_t>((small(ops[1].reg, 16, "bit count 0 to 16") & 0xF) << 6);
        break;
    case Format::Shift:
        word |= eval.reg(ops[0].reg);
        word |= static_cast<uint16_t>(small(ops[1].reg, 15, "shift count 0 to 15") << 4);
        break;
    case Format::Single: word |= general(ops[0]); break;
    case Format::Immediate:
        word |= eval.reg(ops[0].reg);
        extra.push_back(eval.value(ops[1].reg));
        break;
    case Format::ImmediateOnly: extra.push_back(eval.value(ops[0].reg)); break;
    case Format::RegisterOnly: word |= eval.reg(ops[0].reg); break;
    case Format::Control:
    case Format::Plain: break;
    }
    uint16_t address = st.address;
    putword(address, word);
    // The words follow in the order they were pushed, and their number must match the size
    // statement1 counted, or they would overwrite the next statement.
    for (uint16_t w : extra) putword(address = static_cast<uint16_t>(address + 2), w);
}

// Searches the file's own symbols only, so a name it sees through REF is not found.
std::optional<uint16_t> Assembler::lookup(const std::string& file, const std::string& name) const {
    for (const Unit& unit : units_) {
        if (unit.name != file) continue;
        auto it = unit.symbols.find(name);
        if (it != unit.symbols.end()) return it->second.value;
    }
    return std::nullopt;
}

}  // namespace tms
