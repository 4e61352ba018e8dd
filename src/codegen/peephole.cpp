// The -f window: the instruction lines that the emitter writes are held here, at
// most one function's worth, and known sequences among them are replaced by shorter
// ones with the same effect before the lines are written out.
//
// What every rule relies on, beyond the effect of each instruction:
// - Compiled code reads the status bits only through JEQ and JNE, and through the
//   jumps this pass writes right after the compare that sets them. C, OV and OP are
//   never read, so a rule may leave them different.
// - R7 and R9 carry nothing from one emitter sequence to the next: every sequence
//   that reads one has written it first (emitter.cpp).
// - A called routine finds its arguments on the stack. R7, R9 and the status bits
//   mean nothing to it at its entry, and nothing to its caller after it returns. R8
//   may pass through a call unchanged (a function without return leaves it), so a
//   call neither reads nor writes it here.
// - The words below R14 are free: nothing reads one before a push writes it.
// - The library's routines C$DIV to C$LNEG change only R0 to R6, R8 and R11 and leave
//   the status bits set from R8.
// - No frame moves: a push is removed only where no call lies between it and its pop,
//   so every function finds its frame where it found it without -f.
// Lines that do not come from the emitter (an #asm block, the -c text, error
// reports, the listings) are never held: the window is written out before them.
#include <cstdio>
#include <cstring>

#include "codegen/codegen.h"
#include "common/state.h"

namespace {

constexpr int16 WINDOWLINES = 2048;   // a function's lines beyond these go out in parts
constexpr int16 LINECHARS = 128;      // a longer line is written as it is, never held
constexpr int16 EXPRCHARS = 24;
constexpr int16 REMARKCHARS = 48;
constexpr int16 CANONCHARS = 64;
constexpr int16 PASSLIMIT = 200;      // rounds of rules over one window

// ---- Instructions ----------------------------------------------------------------------

enum Format : uint8_t { TwoOps, ToReg, OneOp, RegImm, Shift, Jump, Data };
enum : uint8_t { SetsStatus = 1, ByteOp = 2, DstRead = 4, DstWrite = 8, PairDst = 16 };

struct Mnemonic {
    const char* name;
    uint8_t format;
    uint8_t cycles;   // the base time of the data manual, without operand times
    uint8_t flags;
};

enum Op : uint8_t {
    OpA, OpAB, OpC, OpCB, OpS, OpSB, OpSOC, OpSOCB, OpSZC, OpSZCB, OpMOV, OpMOVB,
    OpXOR, OpMPY, OpB, OpBL, OpCLR, OpSETO, OpINV, OpNEG, OpABS, OpSWPB, OpINC, OpINCT,
    OpDEC, OpDECT, OpLI, OpAI, OpANDI, OpORI, OpCI, OpSRA, OpSRL, OpSLA, OpSRC, OpJMP,
    OpJEQ, OpJNE, OpJGT, OpJLT, OpJH, OpJL, OpJHE, OpJLE, OpDATA, OpCount
};

constexpr uint8_t RW = DstRead | DstWrite;
const Mnemonic mnemonics[OpCount] = {
    {"A", TwoOps, 14, SetsStatus | RW},       {"AB", TwoOps, 14, SetsStatus | ByteOp | RW},
    {"C", TwoOps, 14, SetsStatus | DstRead},  {"CB", TwoOps, 14, SetsStatus | ByteOp | DstRead},
    {"S", TwoOps, 14, SetsStatus | RW},       {"SB", TwoOps, 14, SetsStatus | ByteOp | RW},
    {"SOC", TwoOps, 14, SetsStatus | RW},     {"SOCB", TwoOps, 14, SetsStatus | ByteOp | RW},
    {"SZC", TwoOps, 14, SetsStatus | RW},     {"SZCB", TwoOps, 14, SetsStatus | ByteOp | RW},
    {"MOV", TwoOps, 14, SetsStatus | DstWrite},
    {"MOVB", TwoOps, 14, SetsStatus | ByteOp | DstWrite},
    {"XOR", ToReg, 14, SetsStatus | RW},      {"MPY", ToReg, 52, RW | PairDst},
    {"B", OneOp, 8, 0},                       {"BL", OneOp, 12, 0},
    {"CLR", OneOp, 10, DstWrite},             {"SETO", OneOp, 10, DstWrite},
    {"INV", OneOp, 10, SetsStatus | RW},      {"NEG", OneOp, 12, SetsStatus | RW},
    {"ABS", OneOp, 14, SetsStatus | RW},      {"SWPB", OneOp, 10, RW},
    {"INC", OneOp, 10, SetsStatus | RW},      {"INCT", OneOp, 10, SetsStatus | RW},
    {"DEC", OneOp, 10, SetsStatus | RW},      {"DECT", OneOp, 10, SetsStatus | RW},
    {"LI", RegImm, 12, SetsStatus | DstWrite}, {"AI", RegImm, 14, SetsStatus | RW},
    {"ANDI", RegImm, 14, SetsStatus | RW},    {"ORI", RegImm, 14, SetsStatus | RW},
    {"CI", RegImm, 14, SetsStatus | DstRead}, {"SRA", Shift, 12, SetsStatus | RW},
    {"SRL", Shift, 12, SetsStatus | RW},      {"SLA", Shift, 12, SetsStatus | RW},
    {"SRC", Shift, 12, SetsStatus | RW},      {"JMP", Jump, 10, 0},
    {"JEQ", Jump, 10, 0}, {"JNE", Jump, 10, 0}, {"JGT", Jump, 10, 0}, {"JLT", Jump, 10, 0},
    {"JH", Jump, 10, 0},  {"JL", Jump, 10, 0},  {"JHE", Jump, 10, 0}, {"JLE", Jump, 10, 0},
    {"DATA", Data, 0, 0},
};

// The cycles of a push through R15: BL, the JMP word in R15, DECT, MOV and B of RPUSH.
constexpr int16 PUSHCYCLES = 62;
// A library routine's call counts its BL and more than any rule's replacement of it.
constexpr int16 ROUTINECYCLES = 80;

enum Mode : uint8_t { NoMode, Reg, Ind, Inc, Sym, Idx, Imm };

struct Operand {
    uint8_t mode;
    uint8_t reg;        // Reg, Ind, Inc and Idx
    uint8_t numeric;    // expr is a number: value holds it
    int16 value;
    char expr[EXPRCHARS];   // Sym and Idx: the address; Imm: the value, count or jump target
};

enum Kind : uint8_t { Filler, LabelLine, Instr, DataLine, OtherLine, Dead };

struct Entry {
    uint8_t kind;
    uint8_t op;
    uint8_t changed;    // written from its fields, not as it came
    uint8_t target;     // a $-relative jump reaches it
    int16 jumpto;       // a $-relative jump: the entry it reaches, -1 when unknown or none
    int16 label;        // LabelLine: its number; a jump that names a label: that number
    uint8_t tolabel;    // the jump names a label C$n
    uint8_t relative;   // the jump's operand is $ and a distance
    int16 distance;     // that distance as written
    int16 size;         // bytes; -1 when not known
    Operand src, dst;   // one operand only: dst (and the target of a jump: src)
    char remark[REMARKCHARS];
    char text[LINECHARS];
};

Entry entries[WINDOWLINES];
int16 held;    // the lines held
// The rules work on entries [base, count) only. A $-relative jump whose target is not
// held ends that range: the bytes between it and its target must not change. And the
// first entries are left alone up to the bytes that such a jump in the previous window
// reaches into this one (carry).
int16 count;
int16 base;
int16 carry;

// Capture of the current line.
int16 armed;        // the emitter begins a line at column 1
int16 capturing;    // the line goes into linebuf
int16 flushing;
char linebuf[LINECHARS];
int16 linelen;

// ---- Small text helpers ------------------------------------------------------------------

bool isdigitc(char c) { return c >= '0' && c <= '9'; }

// A signed decimal number filling [p, end): its value wraps to 16 bits.
bool parsenumber(const char* p, const char* end, int16& value) {
    bool negative = false;
    if (p < end && *p == '-') {
        negative = true;
        p++;
    }
    if (p >= end || p + 6 < end) return false;
    int v = 0;
    for (; p < end; p++) {
        if (!isdigitc(*p)) return false;
        v = v * 10 + (*p - '0');
    }
    if (v > 32768 || (!negative && v > 32767)) return false;
    value = static_cast<int16>(negative ? -v : v);
    return true;
}

// A register: "R8" or "8", 0 to 15.
bool parsereg(const char* p, const char* end, uint8_t& reg) {
    if (p < end && *p == 'R') p++;
    if (p >= end || end - p > 2) return false;
    int v = 0;
    for (; p < end; p++) {
        if (!isdigitc(*p)) return false;
        v = v * 10 + (*p - '0');
    }
    if (v > 15) return false;
    reg = static_cast<uint8_t>(v);
    return true;
}

bool copyexpr(char* out, const char* p, const char* end) {
    int16 n = 0;
    for (; p < end; p++) {
        if (*p == ' ') continue;
        if (n >= EXPRCHARS - 1) return false;
        out[n++] = *p;
    }
    out[n] = 0;
    return n > 0;
}

// "C$n": a label of the compiler.
bool parselabelref(const char* p, const char* end, int16& number) {
    if (end - p < 3 || p[0] != 'C' || p[1] != '$') return false;
    return parsenumber(p + 2, end, number);
}

bool parsegeneral(const char* p, const char* end, Operand& o) {
    o = Operand{};
    if (p >= end) return false;
    if (*p == '*') {
        p++;
        if (end > p && end[-1] == '+') {
            o.mode = Inc;
            return parsereg(p, end - 1, o.reg);
        }
        o.mode = Ind;
        return parsereg(p, end, o.reg);
    }
    if (*p == '@') {
        p++;
        const char* open = p;
        while (open < end && *open != '(') open++;
        if (!copyexpr(o.expr, p, open)) return false;
        o.numeric = parsenumber(o.expr, o.expr + std::strlen(o.expr), o.value);
        if (open == end) {
            o.mode = Sym;
            return true;
        }
        if (end[-1] != ')') return false;
        o.mode = Idx;
        return parsereg(open + 1, end - 1, o.reg) && o.reg != 0;
    }
    o.mode = Reg;
    return parsereg(p, end, o.reg);
}

bool parseregop(const char* p, const char* end, Operand& o) {
    o = Operand{};
    o.mode = Reg;
    return parsereg(p, end, o.reg);
}

bool parseimm(const char* p, const char* end, Operand& o) {
    o = Operand{};
    o.mode = Imm;
    if (!copyexpr(o.expr, p, end)) return false;
    const char* e = o.expr;
    const char* eend = e + std::strlen(e);
    if (parsenumber(e, eend, o.value)) {
        o.numeric = 1;
    } else if (*e == '>' && eend - e >= 2 && eend - e <= 5) {
        int v = 0;
        for (const char* q = e + 1; q < eend; q++) {
            char c = *q;
            int d = isdigitc(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return true;
            v = v * 16 + d;
        }
        o.numeric = 1;
        o.value = static_cast<int16>(v);
    }
    return true;
}

void trim(const char*& p, const char*& end) {
    while (p < end && *p == ' ') p++;
    while (end > p && end[-1] == ' ') end--;
}

int16 operandbytes(const Operand& o) { return (o.mode == Sym || o.mode == Idx) ? 2 : 0; }

// The address time of a general operand (tools/tms/README.md).
int16 operandcycles(const Operand& o, bool byte) {
    switch (o.mode) {
    case Ind: return 4;
    case Inc: return byte ? 6 : 8;
    case Sym:
    case Idx: return 8;
    default: return 0;
    }
}

void setsize(Entry& e) {
    if (e.kind == LabelLine || e.kind == Filler || e.kind == Dead) {
        e.size = 0;
        return;
    }
    if (e.kind != Instr) return;
    const Mnemonic& m = mnemonics[e.op];
    int16 size = 2;
    if (m.format == TwoOps || m.format == ToReg) size = static_cast<int16>(size + operandbytes(e.src) + operandbytes(e.dst));
    if (m.format == OneOp) size = static_cast<int16>(size + operandbytes(e.dst));
    if (m.format == RegImm) size = static_cast<int16>(size + 2);
    e.size = size;
}

// Parses "MNEMONIC OPERANDS" (registers with or without their R) into e.
bool parseinstr(const char* p, const char* end, Entry& e) {
    trim(p, end);
    const char* word = p;
    while (p < end && *p != ' ') p++;
    int16 op = 0;
    for (; op < OpCount; op++) {
        size_t n = std::strlen(mnemonics[op].name);
        if (static_cast<size_t>(p - word) == n && std::strncmp(word, mnemonics[op].name, n) == 0) break;
    }
    if (op == OpCount) return false;
    e.op = static_cast<uint8_t>(op);
    e.src = Operand{};
    e.dst = Operand{};
    e.jumpto = -1;
    e.tolabel = 0;
    e.relative = 0;
    const char* ops = p;
    const char* opsend = end;
    trim(ops, opsend);
    const char* comma = ops;
    while (comma < opsend && *comma != ',') comma++;
    const char* a = ops;
    const char* aend = comma;
    const char* b = comma < opsend ? comma + 1 : opsend;
    const char* bend = opsend;
    trim(a, aend);
    trim(b, bend);
    bool two = comma < opsend;
    const Mnemonic& m = mnemonics[op];
    switch (m.format) {
    case TwoOps:
        if (!two || !parsegeneral(a, aend, e.src) || !parsegeneral(b, bend, e.dst)) return false;
        break;
    case ToReg:
        if (!two || !parsegeneral(a, aend, e.src) || !parseregop(b, bend, e.dst)) return false;
        break;
    case OneOp:
        if (two || !parsegeneral(a, aend, e.dst)) return false;
        if (e.op == OpB && e.dst.mode == Sym && parselabelref(e.dst.expr, e.dst.expr + std::strlen(e.dst.expr), e.label)) e.tolabel = 1;
        break;
    case RegImm:
        if (!two || !parseregop(a, aend, e.dst) || !parseimm(b, bend, e.src)) return false;
        break;
    case Shift: {
        if (!two || !parseregop(a, aend, e.dst)) return false;
        Operand countop{};
        if (!parseregop(b, bend, countop)) return false;   // "R8" or "8": the count 8
        e.src.mode = Imm;
        e.src.numeric = 1;
        e.src.value = countop.reg;
        std::snprintf(e.src.expr, EXPRCHARS, "%d", countop.reg);
        break;
    }
    case Jump: {
        if (two || !parseimm(a, aend, e.src)) return false;
        const char* x = e.src.expr;
        const char* xend = x + std::strlen(x);
        if (parselabelref(x, xend, e.label)) {
            e.tolabel = 1;
        } else if (*x == '$') {
            if (xend == x + 1) {
                e.distance = 0;
            } else if (x[1] == '+' && parsenumber(x + 2, xend, e.distance)) {
            } else if (x[1] == '-' && parsenumber(x + 1, xend, e.distance)) {
            } else {
                return false;
            }
            e.relative = 1;
        }
        break;
    }
    case Data:
        return false;
    }
    e.kind = Instr;
    setsize(e);
    return true;
}

// A captured line into e: a label C$n in column 1, an instruction, a DATA line,
// a blank or remark-only line, or anything else, held to be written as it is.
void parseline(Entry& e) {
    const char* p = e.text;
    const char* end = p + std::strlen(p);
    e.kind = OtherLine;
    e.changed = 0;
    e.target = 0;
    e.jumpto = -1;
    e.tolabel = 0;
    e.relative = 0;
    e.remark[0] = 0;
    e.size = -1;
    if (p == end) {
        e.kind = Filler;
        e.size = 0;
        return;
    }
    if (*p != ' ') {
        if (parselabelref(p, end, e.label)) {
            e.kind = LabelLine;
            e.size = 0;
        }
        return;
    }
    // A remark starts with "*   " at column 40 or later, after a blank.
    const char* remark = nullptr;
    for (const char* q = p + 39; q + 4 <= end; q++) {
        if (q[-1] == ' ' && std::strncmp(q, "*   ", 4) == 0) {
            remark = q;
            break;
        }
    }
    const char* body = p;
    while (body < end && *body == ' ') body++;
    if (body == end || (*body == '*' && (remark == nullptr || remark == body))) {
        if (body < end && std::strlen(body) >= static_cast<size_t>(REMARKCHARS)) return;
        if (body < end) std::strcpy(e.remark, body);
        e.kind = Filler;
        e.size = 0;
        return;
    }
    const char* bodyend = remark != nullptr ? remark : end;
    if (remark != nullptr) {
        if (std::strlen(remark) >= static_cast<size_t>(REMARKCHARS)) return;
        std::strcpy(e.remark, remark);
    }
    const char* w = body;
    while (w < bodyend && *w != ' ') w++;
    if (w - body == 4 && std::strncmp(body, "DATA", 4) == 0) {
        int16 items = 1;
        for (const char* q = w; q < bodyend; q++)
            if (*q == ',') items++;
        e.kind = DataLine;
        e.op = OpDATA;
        e.size = static_cast<int16>(2 * items);
        return;
    }
    Entry parsed = e;
    if (parseinstr(body, bodyend, parsed)) e = parsed;
    else e.kind = OtherLine;
}

// ---- Operand texts ------------------------------------------------------------------------

// Appends to out, never past its end.
struct Text {
    char* out;
    int16 cap;
    int16 len;
    void put(const char* s) {
        while (*s != 0 && len < cap - 1) out[len++] = *s++;
        out[len] = 0;
    }
    void putc(char c) {
        if (len < cap - 1) out[len++] = c;
        out[len] = 0;
    }
    void num(int v) {
        char b[12];
        int n = 0;
        unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
        do {
            b[n++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (v < 0) putc('-');
        while (n > 0) putc(b[--n]);
    }
};

void putreg(Text& t, uint8_t reg, const char* prefix) {
    t.put(prefix);
    t.num(reg);
}

void putoperand(Text& t, const Operand& o, const char* prefix) {
    switch (o.mode) {
    case Reg: putreg(t, o.reg, prefix); break;
    case Ind:
        t.putc('*');
        putreg(t, o.reg, prefix);
        break;
    case Inc:
        t.putc('*');
        putreg(t, o.reg, prefix);
        t.putc('+');
        break;
    case Sym:
        t.putc('@');
        t.put(o.expr);
        break;
    case Idx:
        t.putc('@');
        t.put(o.expr);
        t.putc('(');
        putreg(t, o.reg, prefix);
        t.putc(')');
        break;
    case Imm: t.put(o.expr); break;
    default: break;
    }
}

// The distance of a $-relative jump as the window now stands.
int16 currentdistance(int16 i);

// The operands in the order written, with prefix before register numbers and sep between.
void putoperands(Text& t, int16 i, const Entry& e, const char* prefix, const char* sep, bool spaced) {
    const Mnemonic& m = mnemonics[e.op];
    switch (m.format) {
    case TwoOps:
    case ToReg:
        putoperand(t, e.src, prefix);
        t.put(sep);
        putoperand(t, e.dst, prefix);
        break;
    case OneOp: putoperand(t, e.dst, prefix); break;
    case RegImm:
    case Shift:
        putoperand(t, e.dst, prefix);
        t.put(sep);
        putoperand(t, e.src, prefix);
        break;
    case Jump:
        if (e.relative) {
            int16 d = i >= 0 ? currentdistance(i) : e.distance;
            t.put(spaced ? (d < 0 ? "$ - " : "$ + ") : (d < 0 ? "$-" : "$+"));
            t.num(d < 0 ? -d : d);
        } else {
            putoperand(t, e.src, prefix);
        }
        break;
    default: break;
    }
}

// The canonical text rules match: "MOV @2(R14),R8", "JNE $+6", "B @C$12".
void canonof(int16 i, char* out) {
    Text t{out, CANONCHARS, 0};
    out[0] = 0;
    const Entry& e = entries[i];
    t.put(mnemonics[e.op].name);
    t.putc(' ');
    putoperands(t, i, e, "R", ",", false);
}

// ---- The window's layout ----------------------------------------------------------------------

struct LabelSlot {
    int16 number;
    int16 index;
};
LabelSlot labels[WINDOWLINES];
int16 nlabels;

int16 labelindex(int16 number) {
    for (int16 k = 0; k < nlabels; k++)
        if (labels[k].number == number) return labels[k].index;
    return -1;
}

void findlabels() {
    nlabels = 0;
    for (int16 i = 0; i < count; i++)
        if (entries[i].kind == LabelLine && labelindex(entries[i].label) < 0) labels[nlabels++] = {entries[i].label, i};
}

bool skippable(const Entry& e) { return e.kind == Filler || e.kind == Dead; }

// The next entry from i on that is not a blank, a remark or removed.
int16 nextlive(int16 i) {
    while (i < count && skippable(entries[i])) i++;
    return i;
}

// Bytes from the start of entry from to the start of entry to; known is false when an
// entry of unknown size lies between.
int16 span(int16 from, int16 to, bool& known) {
    known = true;
    int16 lo = from < to ? from : to;
    int16 hi = from < to ? to : from;
    int sum = 0;
    for (int16 k = lo; k < hi; k++) {
        if (entries[k].kind == Dead) continue;
        if (entries[k].size < 0) {
            known = false;
            return 0;
        }
        sum += entries[k].size;
    }
    return static_cast<int16>(from < to ? sum : -sum);
}

int16 currentdistance(int16 i) {
    const Entry& e = entries[i];
    if (e.jumpto < 0) return e.distance;
    bool known;
    int16 d = span(i, e.jumpto, known);
    return known ? d : e.distance;
}

// A short jump at i reaches entry t: -128 to 127 words from the next instruction.
bool inreach(int16 i, int16 t) {
    if (t < 0) return false;
    bool known;
    int16 d = span(i, t, known);
    if (!known) return false;
    int16 words = static_cast<int16>((d - 2) / 2);
    return words >= -128 && words <= 127;
}

// The entry a $-relative jump at i reaches: the first instruction at that address.
int16 resolverelative(int16 i) {
    int16 d = entries[i].distance;
    if (d <= 0 || d % 2 != 0) return -1;
    int sum = 0;
    for (int16 k = i; k < held; k++) {
        if (entries[k].kind == Dead) continue;
        if (sum == d && entries[k].kind != Filler && entries[k].kind != LabelLine) return k;
        if (entries[k].size < 0 || sum > d) return -1;
        sum += entries[k].size;
    }
    return -1;
}

// Marks every entry that a $-relative jump reaches.
void marktargets() {
    for (int16 i = 0; i < count; i++) entries[i].target = 0;
    for (int16 i = 0; i < count; i++) {
        Entry& e = entries[i];
        if (e.kind == Instr && e.relative && e.jumpto >= 0) {
            int16 t = nextlive(e.jumpto);   // a removed entry: control arrives at the next one
            if (t < count) entries[t].target = 1;
        }
    }
}

// Whether control may arrive at entry i other than from the entry before it.
bool joins(int16 i) { return entries[i].kind == LabelLine || entries[i].target; }

// An entry inserted before at; every index at or after it moves one on.
bool insertentry(int16 at) {
    if (held >= WINDOWLINES) return false;
    std::memmove(&entries[at + 1], &entries[at], sizeof(Entry) * static_cast<size_t>(held - at));
    held++;
    count++;
    for (int16 i = 0; i < held; i++)
        if (entries[i].jumpto >= at) entries[i].jumpto++;
    for (int16 k = 0; k < nlabels; k++)
        if (labels[k].index >= at) labels[k].index++;
    entries[at] = Entry{};
    entries[at].kind = Dead;
    entries[at].jumpto = -1;
    return true;
}

// ---- Effects -----------------------------------------------------------------------------------

// The registers and status bits that the liveness scan follows.
enum : uint8_t { LR7 = 1, LR8 = 2, LR9 = 4, LEQ = 8, LORD = 16, LSTATUS = LEQ | LORD, LALL = 31 };

uint8_t regbit(uint8_t reg) { return reg == 7 ? LR7 : reg == 8 ? LR8 : reg == 9 ? LR9 : 0; }

bool isreg(const Operand& o, uint8_t reg) { return o.mode == Reg && o.reg == reg; }
bool usesbase(const Operand& o, uint8_t reg) { return (o.mode == Ind || o.mode == Inc || o.mode == Idx) && o.reg == reg; }
bool mentions(const Operand& o, uint8_t reg) { return isreg(o, reg) || usesbase(o, reg); }

// R10 holds the address of R8's low byte: *R10 is a part of R8.
bool isr8byte(const Operand& o) { return o.mode == Ind && o.reg == 10; }

// The register and status reads (use) and whole writes (def) of an instruction that
// is not a transfer of control.
void effects(const Entry& e, uint8_t& use, uint8_t& def) {
    use = def = 0;
    const Mnemonic& m = mnemonics[e.op];
    auto base = [&](const Operand& o) {
        if (o.mode == Ind || o.mode == Inc || o.mode == Idx) use |= regbit(o.reg);
    };
    auto source = [&](const Operand& o) {
        base(o);
        if (o.mode == Reg) use |= regbit(o.reg);
        if (isr8byte(o)) use |= LR8;
    };
    switch (m.format) {
    case TwoOps:
    case ToReg:
    case OneOp: {
        if (m.format != OneOp) source(e.src);
        const Operand& d = e.dst;
        base(d);
        if (d.mode == Reg) {
            if ((m.flags & DstRead) || (m.flags & ByteOp)) use |= regbit(d.reg);
            if (m.flags & DstWrite) def |= regbit(d.reg);
            if (m.flags & PairDst) def |= regbit(static_cast<uint8_t>(d.reg + 1));
        }
        if (isr8byte(d)) use |= LR8;   // a byte written into R8 keeps the other byte
        break;
    }
    case RegImm:
    case Shift:
        if (m.flags & DstRead) use |= regbit(e.dst.reg);
        if (m.flags & DstWrite) def |= regbit(e.dst.reg);
        break;
    default: break;
    }
    // S Rn,Rn and XOR Rn,Rn give 0 whatever Rn held: a write only
    if ((e.op == OpS || e.op == OpXOR) && e.src.mode == Reg && isreg(e.dst, e.src.reg)) {
        use = 0;
        def = regbit(e.dst.reg);
    }
    if (m.flags & SetsStatus) def |= LSTATUS;
    def = static_cast<uint8_t>(def & ~use);
}

enum Flow : uint8_t { FlowNext, FlowJump, FlowBranch, FlowReturn, FlowCall, FlowUnknown };

bool isroutine(const Operand& o, const char* name) {
    return o.mode == Sym && o.expr[0] == 'C' && o.expr[1] == '$' && std::strcmp(o.expr + 2, name) == 0;
}

// The library's operator routines: they take R8 (and pop their left operand) and leave
// their result in R8 with the status bits set from it.
const char* const operatorroutines[] = {"DIV", "REM", "ASR", "ASL", "EQ", "NE", "LT", "LE",
                                        "GT", "GE", "ULT", "ULE", "UGT", "UGE", "LNEG"};

bool isoperatorroutine(const Entry& e) {
    if (e.op != OpBL || e.dst.mode != Sym) return false;
    for (const char* name : operatorroutines)
        if (isroutine(e.dst, name)) return true;
    return false;
}

bool ispushop(const Entry& e) { return e.op == OpBL && isreg(e.dst, 15); }

// How control leaves entry i, with the entry it may go to (-1 when not in the window).
Flow flowof(int16 i, int16& to) {
    const Entry& e = entries[i];
    to = -1;
    if (e.kind != Instr) return FlowUnknown;
    if (mnemonics[e.op].format == Jump) {
        if (e.tolabel) to = labelindex(e.label);
        else if (e.relative) to = e.jumpto;
        if (to < 0) return FlowUnknown;
        return e.op == OpJMP ? FlowJump : FlowBranch;
    }
    if (e.op == OpB) {
        if (e.tolabel) {
            to = labelindex(e.label);
            return to < 0 ? FlowUnknown : FlowJump;
        }
        if (e.dst.mode == Ind && e.dst.reg == 13) return FlowReturn;
        return FlowUnknown;
    }
    if (e.op == OpBL) {
        if (ispushop(e) || isoperatorroutine(e)) return FlowNext;
        if (e.dst.mode == Ind && e.dst.reg == 12) {
            int16 d = nextlive(static_cast<int16>(i + 1));
            if (d >= count || entries[d].kind != DataLine || joins(d)) return FlowUnknown;
            to = static_cast<int16>(d + 1);
            return FlowCall;
        }
        if (isroutine(e.dst, "CIND")) {
            to = static_cast<int16>(i + 1);
            return FlowCall;
        }
        return FlowUnknown;
    }
    return FlowNext;
}

// The reads and writes of entry i for the liveness scan, control transfers included.
void flowuse(int16 i, uint8_t& use, uint8_t& def) {
    const Entry& e = entries[i];
    if (mnemonics[e.op].format == Jump) {
        use = e.op == OpJMP ? 0 : (e.op == OpJEQ || e.op == OpJNE) ? LEQ : LSTATUS;
        def = 0;
        return;
    }
    if (e.op == OpB) {
        use = LR8;   // a return hands R8 back; a jump within the window reads nothing
        def = e.tolabel ? 0 : static_cast<uint8_t>(LALL & ~LR8);
        if (e.tolabel) use = 0;
        return;
    }
    if (e.op == OpBL) {
        if (ispushop(e)) {
            use = LR8;
            def = LSTATUS;
        } else if (isoperatorroutine(e)) {
            use = LR8;
            def = LSTATUS;   // R8 is read, then written: it stays in use
        } else {
            use = 0;
            def = LR7 | LR9 | LSTATUS;
        }
        return;
    }
    effects(e, use, def);
}

// Which of the bits in want may be read, on some path, before they are written, from
// the start of entry start on. Whatever is not known is taken as read.
int16 visitgen[WINDOWLINES];
uint8_t visitmask[WINDOWLINES];
int16 generation;
struct Work {
    int16 at;
    uint8_t mask;
};
Work worklist[WINDOWLINES];

uint8_t livebits(int16 start, uint8_t want) {
    generation++;
    if (generation == 0) {
        std::memset(visitgen, 0, sizeof visitgen);
        generation = 1;
    }
    uint8_t live = 0;
    int16 sp = 0;
    worklist[sp++] = {start, want};
    while (sp > 0) {
        Work w = worklist[--sp];
        int16 i = w.at;
        uint8_t m = w.mask;
        for (;;) {
            m = static_cast<uint8_t>(m & ~live);
            if (m == 0) break;
            if (i < 0 || i >= count) {
                live |= m;
                break;
            }
            if (visitgen[i] == generation) {
                m = static_cast<uint8_t>(m & ~visitmask[i]);
                if (m == 0) break;
                visitmask[i] |= m;
            } else {
                visitgen[i] = generation;
                visitmask[i] = m;
            }
            const Entry& e = entries[i];
            if (skippable(e) || e.kind == LabelLine) {
                i++;
                continue;
            }
            if (e.kind != Instr) {
                live |= m;
                break;
            }
            int16 to;
            Flow flow = flowof(i, to);
            if (flow == FlowUnknown) {
                live |= m;
                break;
            }
            uint8_t use, def;
            flowuse(i, use, def);
            live |= static_cast<uint8_t>(m & use);
            m = static_cast<uint8_t>(m & ~use & ~def);
            if (flow == FlowReturn) break;
            if (flow == FlowJump) {
                i = to;
                continue;
            }
            if (flow == FlowBranch) {
                if (sp >= WINDOWLINES) {
                    live |= m;
                    break;
                }
                worklist[sp++] = {to, m};
            }
            i = (flow == FlowCall) ? to : static_cast<int16>(i + 1);
        }
    }
    return static_cast<uint8_t>(live & want);
}

bool dead(int16 at, uint8_t bits) { return livebits(at, bits) == 0; }

// ---- Costs ---------------------------------------------------------------------------------------

int16 cyclesof(const Entry& e) {
    if (e.kind != Instr) return 0;
    const Mnemonic& m = mnemonics[e.op];
    bool byte = (m.flags & ByteOp) != 0;
    if (ispushop(e)) return PUSHCYCLES;
    if (isoperatorroutine(e)) return ROUTINECYCLES;
    int16 c = m.cycles;
    switch (m.format) {
    case TwoOps: c = static_cast<int16>(c + operandcycles(e.src, byte) + operandcycles(e.dst, byte)); break;
    case ToReg: c = static_cast<int16>(c + operandcycles(e.src, false)); break;
    case OneOp: c = static_cast<int16>(c + operandcycles(e.dst, false)); break;
    case Shift: c = static_cast<int16>(c + 2 * e.src.value); break;
    default: break;
    }
    return c;
}

struct Cost {
    int bytes = 0;
    int cycles = 0;
    void add(const Entry& e) {
        if (e.kind == Instr || e.kind == DataLine) {
            bytes += e.size < 0 ? 0 : e.size;
            cycles += cyclesof(e);
        }
    }
};

// ---- Rules written as data ---------------------------------------------------------------------
//
// A pattern is a list of canonical instruction texts that must follow one another
// with nothing between them but blank or remark lines: no label and no place that a
// jump reaches (the first may be one). "PUSH" stands for a push in either form
// (BL R15, or DECT R14 and MOV R8,*R14). In a pattern:
//   %n  a decimal number           %s  an immediate value (a number or an expression)
//   %a  an operand (not *Rn+)      %f  an operand on the frame: *R14 or @n(R14)
//   %l  a label C$n                %1  the same text as capture 1 (and so on)
// In a replacement, %1 is capture 1, %1~ its negation (a number), %1- the operand
// as it reads once a word below it has left the stack (@n(R14) becomes @n-2(R14);
// *R14, the word itself, cannot) and %1+ as it reads once a word has been pushed.

enum : uint8_t {
    DeadR8 = 1,        // R8 is not read after the match before it is written
    DeadR9 = 2,
    DeadStatus = 4,    // nor are the status bits
    AlsoAtLabel = 8,   // the same holds at the label captured as %l
    Reach = 16,        // each short jump of the replacement reaches its label
    NotR9 = 32,        // no captured operand uses R9
    NotR8 = 64,        // nor R8
};

struct Rule {
    const char* pattern[5];
    const char* replacement[5];
    uint8_t when;
};

const Rule rules1[] = {
    // A negative constant: LI and NEG set L>, A> and EQ from the same value.
    {{"LI R8,%n", "NEG R8"}, {"LI R8,%1~"}, 0},

    // A push, a load of the right operand into R8 and an operation that pops the left
    // operand: the left one stays in R8 and the right one is taken from where it was
    // loaded, now 2 bytes nearer R14. R8, R14 and the L>, A>, EQ bits end the same; the
    // word below R14 is no longer written. Nothing may come between.
    {{"PUSH", "MOV %a,R8", "A *R14+,R8"}, {"A %1-,R8"}, 0},
    {{"PUSH", "LI R8,%s", "A *R14+,R8"}, {"AI R8,%1"}, 0},
    // S and NEG leave right minus left negated: left minus right, as S from memory does.
    {{"PUSH", "MOV %a,R8", "S *R14+,R8", "NEG R8"}, {"S %1-,R8"}, 0},
    {{"PUSH", "LI R8,%n", "S *R14+,R8", "NEG R8"}, {"AI R8,%1~"}, 0},
    {{"PUSH", "MOV %a,R8", "SOC *R14+,R8"}, {"SOC %1-,R8"}, 0},
    {{"PUSH", "LI R8,%s", "SOC *R14+,R8"}, {"ORI R8,%1"}, 0},
    {{"PUSH", "MOV %a,R8", "XOR *R14+,R8"}, {"XOR %1-,R8"}, 0},
    // INV and SZC clear in R8 the bits that are clear in the pushed word: an AND.
    {{"PUSH", "LI R8,%s", "INV *R14", "SZC *R14+,R8"}, {"ANDI R8,%1"}, 0},
    {{"PUSH", "MOV %a,R8", "INV *R14", "SZC *R14+,R8"}, {"MOV %1-,R9", "INV R9", "SZC R9,R8"}, DeadR9 | NotR9},
    // MPY leaves the low word of the product in R9 either way; MOV R9,R8 sets the bits.
    {{"PUSH", "MOV %a,R8", "MPY *R14+,R8", "MOV R9,R8"}, {"MPY %1-,R8", "MOV R9,R8"}, 0},
    {{"PUSH", "LI R8,%s", "MPY *R14+,R8", "MOV R9,R8"}, {"LI R9,%1", "MPY R9,R8", "MOV R9,R8"}, 0},
    // A compare from the stack (this pass's own, below) of a loaded value: the compare
    // of R8 with it sets the same bits; R8 keeps the left operand instead.
    {{"PUSH", "MOV %a,R8", "C *R14+,R8"}, {"C R8,%1-"}, DeadR8},
    {{"PUSH", "LI R8,%s", "C *R14+,R8"}, {"CI R8,%1"}, DeadR8},
    // A compare with 0: MOV R8,R8 sets L>, A> and EQ as CI R8,0 does.
    {{"PUSH", "S R8,R8", "C *R14+,R8"}, {"MOV R8,R8"}, DeadR8},
    {{"PUSH", "CLR R8", "C *R14+,R8"}, {"MOV R8,R8"}, DeadR8},
    {{"CI R8,0"}, {"MOV R8,R8"}, 0},


    // An element whose address was just computed: the offset goes into the operand
    // (indexed by R8); R8 is loaded from it at once.
    {{"AI R8,%s", "MOV *R8,R8"}, {"MOV @%1(R8),R8"}, 0},
    // The byte lands in the high byte, and SRL drops whatever the low byte held.
    {{"AI R8,%s", "MOVB *R8,R8", "SRL R8,8"}, {"MOVB @%1(R8),R8", "SRL R8,8"}, 0},

    // A 2 added to an address just before it is used: the operand's index does it.
    {{"INCT R8", "MOV *R8,R8"}, {"MOV @2(R8),R8"}, 0},
    {{"INCT R8", "MOVB *R8,R8", "SRL R8,8"}, {"MOVB @2(R8),R8", "SRL R8,8"}, 0},
    {{"DECT R8", "MOV *R8,R8"}, {"MOV @-2(R8),R8"}, 0},
    {{"DECT R8", "MOVB *R8,R8", "SRL R8,8"}, {"MOVB @-2(R8),R8", "SRL R8,8"}, 0},

    // A constant added to a cleared R8 is loaded: LI sets L>, A> and EQ from it as AI does.
    {{"CLR R8", "AI R8,%s"}, {"LI R8,%1"}, 0},
    {{"S R8,R8", "AI R8,%s"}, {"LI R8,%1"}, 0},

    // A frame word stepped after its old value was kept in R9 for R8: R8 takes it
    // directly. The status bits then come from the step, not from the old value.
    {{"MOV %f,R9", "INC %1", "MOV R9,R8"}, {"MOV %1,R8", "INC %1"}, DeadR9 | DeadStatus},
    {{"MOV %f,R9", "INCT %1", "MOV R9,R8"}, {"MOV %1,R8", "INCT %1"}, DeadR9 | DeadStatus},
    {{"MOV %f,R9", "DEC %1", "MOV R9,R8"}, {"MOV %1,R8", "DEC %1"}, DeadR9 | DeadStatus},
    {{"MOV %f,R9", "DECT %1", "MOV R9,R8"}, {"MOV %1,R8", "DECT %1"}, DeadR9 | DeadStatus},

    // An element of a named array: the index is loaded and the array's address goes
    // into the operand. The index operand must not name R8, which held the address.
    {{"LI R8,%s", "A %a,R8", "MOV *R8,R8"}, {"MOV %2,R8", "MOV @%1(R8),R8"}, NotR8},
    {{"LI R8,%s", "A %a,R8", "MOVB *R8,R8", "SRL R8,8"}, {"MOV %2,R8", "MOVB @%1(R8),R8", "SRL R8,8"}, NotR8},

    // A frame word loaded, changed and stored back: changed in place. R8 is left as it
    // was, so it must be unread; the instruction sets the status bits from the same value.
    // Only a frame word: a word elsewhere may be a device's, read and written in another
    // order.
    {{"MOV %f,R8", "A %a,R8", "MOV R8,%1"}, {"A %2,%1"}, DeadR8 | NotR8},
    {{"MOV %f,R8", "S %a,R8", "MOV R8,%1"}, {"S %2,%1"}, DeadR8 | NotR8},
    {{"MOV %f,R8", "SOC %a,R8", "MOV R8,%1"}, {"SOC %2,%1"}, DeadR8 | NotR8},
    {{"MOV %f,R8", "AI R8,1", "MOV R8,%1"}, {"INC %1"}, DeadR8},
    {{"MOV %f,R8", "AI R8,2", "MOV R8,%1"}, {"INCT %1"}, DeadR8},
    {{"MOV %f,R8", "AI R8,-1", "MOV R8,%1"}, {"DEC %1"}, DeadR8},
    {{"MOV %f,R8", "AI R8,-2", "MOV R8,%1"}, {"DECT %1"}, DeadR8},
    // 0 stored in a frame word: CLR sets no status bit and leaves R8.
    {{"CLR R8", "MOV R8,%f"}, {"CLR %1"}, DeadR8 | DeadStatus},

    // An element of a named array stored into: the index goes into R9 and the array's
    // address into the store's operand. R9 differs (the index, not the address), and
    // neither R8 (it held the address) nor R9 may be named by the index operand.
    {{"LI R8,%s", "A %a,R8", "MOV R8,R9", "LI R8,%s", "MOVB *R10,*R9"},
     {"MOV %2,R9", "LI R8,%3", "MOVB *R10,@%1(R9)"}, DeadR9 | NotR8 | NotR9},
    {{"LI R8,%s", "A %a,R8", "MOV R8,R9", "CLR R8", "MOVB *R10,*R9"},
     {"MOV %2,R9", "CLR R8", "MOVB *R10,@%1(R9)"}, DeadR9 | NotR8 | NotR9},
    {{"LI R8,%s", "A %a,R8", "MOV R8,R9", "LI R8,%s", "MOV R8,*R9"},
     {"MOV %2,R9", "LI R8,%3", "MOV R8,@%1(R9)"}, DeadR9 | NotR8 | NotR9},
    {{"LI R8,%s", "A %a,R8", "MOV R8,R9", "CLR R8", "MOV R8,*R9"},
     {"MOV %2,R9", "CLR R8", "MOV R8,@%1(R9)"}, DeadR9 | NotR8 | NotR9},

    // A frame word stored from R8 and loaded again: R8 already holds it, and the store
    // sets the same status bits as the load.
    {{"MOV R8,%f", "MOV %1,R8"}, {"MOV R8,%1"}, 0},
};

// Applied once the rules above find nothing more.
const Rule rules3[] = {
    // The left operand is popped into R9 (an address to store through): it is copied
    // there at once, and the load that comes between must not read R9. The status bits
    // differ until the store sets them.
    {{"PUSH", "LI R8,%s", "MOV *R14+,R9"}, {"MOV R8,R9", "LI R8,%1"}, DeadStatus},
    {{"PUSH", "S R8,R8", "MOV *R14+,R9"}, {"MOV R8,R9", "CLR R8"}, DeadStatus},
    {{"PUSH", "MOV %a,R8", "MOV *R14+,R9"}, {"MOV R8,R9", "MOV %1-,R8"}, DeadStatus | NotR9},
    // A word pushed straight from memory: R8 is not needed afterwards. MOV sets the
    // status bits from the word either way.
    {{"MOV %a,R8", "PUSH"}, {"DECT R14", "MOV %1+,*R14"}, DeadR8},
    // 0 pushed: CLR does not set the status bits, so they must be unread.
    {{"S R8,R8", "PUSH"}, {"DECT R14", "CLR *R14"}, DeadR8 | DeadStatus},
    // R8 cleared where no status bit is read: CLR is faster and sets none.
    {{"S R8,R8"}, {"CLR R8"}, DeadStatus},
};

// The jumps, shortened last, when every other rule has made the code as small as it
// will be. A JMP reaches 128 words back and 127 on; a jump never changes a status bit.
const Rule rules4[] = {
    {{"B @%l"}, {"JMP %1"}, Reach},
    // A conditional jump over a JMP: the opposite condition jumps there itself.
    {{"JEQ $+4", "JMP %l"}, {"JNE %1"}, Reach},
    {{"JNE $+4", "JMP %l"}, {"JEQ %1"}, Reach},
    {{"JH $+4", "JMP %l"}, {"JLE %1"}, Reach},
    {{"JLE $+4", "JMP %l"}, {"JH %1"}, Reach},
    {{"JL $+4", "JMP %l"}, {"JHE %1"}, Reach},
    {{"JHE $+4", "JMP %l"}, {"JL %1"}, Reach},
    // Not less and not equal is greater; not greater and not equal is less.
    {{"JLT $+6", "JEQ $+4", "JMP %l"}, {"JGT %1"}, Reach},
    {{"JGT $+6", "JEQ $+4", "JMP %l"}, {"JLT %1"}, Reach},
};

struct Capture {
    char text[EXPRCHARS];
    int16 value;
    uint8_t numeric;
};

struct Match {
    int16 first;          // the first matched entry
    int16 end;            // the entry after the last matched one
    int16 lines[8];       // each matched entry
    int16 nlines;
    Capture caps[4];
    int16 ncaps;
    int16 labelcap;       // the capture that is a %l label, -1 when none
};

// Matches canonical text c against pattern p from capture slot m.ncaps on.
bool matchtext(const char* p, const char* c, Match& m) {
    while (*p != 0) {
        if (*p != '%') {
            if (*p != *c) return false;
            p++;
            c++;
            continue;
        }
        char kind = p[1];
        p += 2;
        if (kind >= '1' && kind <= '4') {
            const char* t = m.caps[kind - '1'].text;
            size_t n = std::strlen(t);
            if (std::strncmp(c, t, n) != 0) return false;
            c += n;
            continue;
        }
        if (m.ncaps >= 4) return false;
        Capture& cap = m.caps[m.ncaps];
        const char* start = c;
        const char* stop = c;
        while (*stop != 0 && *stop != ',') stop++;
        if (stop == start || stop - start >= EXPRCHARS) return false;
        std::memcpy(cap.text, start, static_cast<size_t>(stop - start));
        cap.text[stop - start] = 0;
        cap.numeric = parsenumber(start, stop, cap.value) ? 1 : 0;
        switch (kind) {
        case 'n':
            if (!cap.numeric) return false;
            break;
        case 's':
            break;
        case 'a':
        case 'f': {
            Operand o;
            if (!parsegeneral(start, stop, o) || o.mode == Inc) return false;
            if (kind == 'f' && !((o.mode == Ind || o.mode == Idx) && o.reg == 14)) return false;
            break;
        }
        case 'l':
            if (!parselabelref(start, stop, cap.value)) return false;
            m.labelcap = m.ncaps;
            break;
        default: return false;
        }
        m.ncaps++;
        c = stop;
    }
    return *c == 0;
}

// The entries of a push from i: one BL R15, or DECT R14 and MOV R8,*R14.
bool pushat(int16 i, int16& last) {
    char c[CANONCHARS];
    canonof(i, c);
    if (std::strcmp(c, "BL R15") == 0) {
        last = i;
        return true;
    }
    if (std::strcmp(c, "DECT R14") != 0) return false;
    int16 j = nextlive(static_cast<int16>(i + 1));
    if (j >= count || entries[j].kind != Instr || joins(j)) return false;
    canonof(j, c);
    if (std::strcmp(c, "MOV R8,*R14") != 0) return false;
    last = j;
    return true;
}

// Whether the mnemonic of entry e is the first word of pattern p ("PUSH": BL or DECT),
// before any text is made.
bool sameword(const char* p, const Entry& e) {
    if (std::strncmp(p, "PUSH", 4) == 0 && p[4] == 0) return e.op == OpBL || e.op == OpDECT;
    const char* name = mnemonics[e.op].name;
    size_t n = std::strlen(name);
    return std::strncmp(p, name, n) == 0 && p[n] == ' ';
}

bool matchrule(const Rule& r, int16 start, Match& m) {
    if (entries[start].kind != Instr || !sameword(r.pattern[0], entries[start])) return false;
    m = Match{};
    m.labelcap = -1;
    m.first = start;
    int16 i = start;
    for (int16 k = 0; k < 5 && r.pattern[k] != nullptr; k++) {
        i = nextlive(i);
        if (i >= count || entries[i].kind != Instr) return false;
        if (k > 0 && joins(i)) return false;
        if (!sameword(r.pattern[k], entries[i])) return false;
        if (std::strcmp(r.pattern[k], "PUSH") == 0) {
            int16 last;
            if (!pushat(i, last)) return false;
            m.lines[m.nlines++] = i;
            if (last != i) m.lines[m.nlines++] = last;
            i = static_cast<int16>(last + 1);
            continue;
        }
        char c[CANONCHARS];
        canonof(i, c);
        if (!matchtext(r.pattern[k], c, m)) return false;
        m.lines[m.nlines++] = i;
        i++;
    }
    m.end = i;
    return true;
}

// An operand moved by delta bytes of the stack: once a word has left the stack below
// it (delta -2) or has been pushed (delta 2). The word at *R14 itself cannot leave.
bool moveoperand(Operand& o, int16 delta) {
    if (o.mode == Inc && o.reg == 14) return false;
    if (isreg(o, 14)) return false;
    if (!usesbase(o, 14)) return true;
    int16 d = o.mode == Ind ? 0 : o.value;
    if (o.mode == Idx && !o.numeric) return false;
    if (delta < 0 && d == 0) return false;
    d = static_cast<int16>(d + delta);
    if (d == 0) {
        o.mode = Ind;
        o.numeric = 0;
        o.expr[0] = 0;
    } else {
        o.mode = Idx;
        o.numeric = 1;
        o.value = d;
        std::snprintf(o.expr, EXPRCHARS, "%d", d);
    }
    return true;
}

// Replacement text with its captures put in; false when a capture cannot be used so.
bool substitute(const char* r, const Match& m, char* out) {
    Text t{out, CANONCHARS, 0};
    out[0] = 0;
    while (*r != 0) {
        if (*r != '%') {
            t.putc(*r++);
            continue;
        }
        const Capture& cap = m.caps[r[1] - '1'];
        r += 2;
        if (*r == '~') {
            r++;
            if (!cap.numeric) return false;
            t.num(static_cast<int16>(-cap.value));
        } else if (*r == '-' || *r == '+') {
            int16 delta = *r == '-' ? -2 : 2;
            r++;
            Operand o;
            const char* ce = cap.text + std::strlen(cap.text);
            if (!parsegeneral(cap.text, ce, o) || !moveoperand(o, delta)) return false;
            putoperand(t, o, "R");
        } else {
            t.put(cap.text);
        }
    }
    return t.len < CANONCHARS - 1;
}

bool capturesuse(const Match& m, uint8_t reg) {
    for (int16 k = 0; k < m.ncaps; k++) {
        Operand o;
        const char* c = m.caps[k].text;
        if (parsegeneral(c, c + std::strlen(c), o) && mentions(o, reg)) return true;
    }
    return false;
}

void setinstr(Entry& e, const Entry& parsed) {
    uint8_t target = e.target;
    e = parsed;
    e.target = target;
    e.changed = 1;
    e.remark[0] = 0;
}

// A new $-relative jump reaches the entry its distance names.
void resolvenew(int16 from, int16 to) {
    for (int16 k = from; k < to && k < count; k++) {
        Entry& e = entries[k];
        if (e.kind == Instr && e.relative && e.jumpto < 0) {
            e.jumpto = resolverelative(k);
            if (e.jumpto >= 0) entries[e.jumpto].target = 1;
        }
    }
}

// Each short jump to a label among entries [from, to) reaches it.
bool jumpsreach(int16 from, int16 to) {
    for (int16 k = from; k < to; k++) {
        const Entry& e = entries[k];
        if (e.kind == Instr && mnemonics[e.op].format == Jump && e.tolabel && !inreach(k, labelindex(e.label))) return false;
    }
    return true;
}

constexpr int16 BACKUPLINES = 16;
Entry backup[BACKUPLINES];

bool applyrule(const Rule& r, int16 start) {
    Match m;
    if (!matchrule(r, start, m)) return false;
    if ((r.when & NotR9) && capturesuse(m, 9)) return false;
    if ((r.when & NotR8) && capturesuse(m, 8)) return false;
    Entry repl[5];
    int16 nrepl = 0;
    for (; nrepl < 5 && r.replacement[nrepl] != nullptr; nrepl++) {
        char text[CANONCHARS];
        if (!substitute(r.replacement[nrepl], m, text)) return false;
        repl[nrepl] = Entry{};
        if (!parseinstr(text, text + std::strlen(text), repl[nrepl])) return false;
        if (repl[nrepl].relative) repl[nrepl].jumpto = -1;
    }
    Cost before, after;
    for (int16 k = 0; k < m.nlines; k++) before.add(entries[m.lines[k]]);
    for (int16 k = 0; k < nrepl; k++) after.add(repl[k]);
    if (after.bytes > before.bytes || after.cycles > before.cycles) return false;
    uint8_t bits = 0;
    if (r.when & DeadR8) bits |= LR8;
    if (r.when & DeadR9) bits |= LR9;
    if (r.when & DeadStatus) bits |= LSTATUS;
    if (bits != 0) {
        if (!dead(m.end, bits)) return false;
        if (r.when & AlsoAtLabel) {
            int16 at = m.labelcap >= 0 ? labelindex(m.caps[m.labelcap].value) : -1;
            if (at < 0 || !dead(at, bits)) return false;
        }
    }
    // The replacement takes the places of the matched lines; more lines are inserted.
    int16 last = m.lines[m.nlines - 1];
    int16 first = m.first;
    int16 saved = static_cast<int16>(last - first + 1);
    bool restorable = nrepl <= m.nlines && saved <= BACKUPLINES;
    if ((r.when & Reach) && !restorable) return false;
    if (nrepl > m.nlines && held + nrepl - m.nlines > WINDOWLINES) return false;
    if (restorable) std::memcpy(backup, &entries[first], sizeof(Entry) * static_cast<size_t>(saved));
    for (int16 k = nrepl; k < m.nlines; k++) entries[m.lines[k]].kind = Dead;
    for (int16 i = first; i <= last; i++)
        if (entries[i].kind == Filler) entries[i].kind = Dead;
    int16 at = last;
    for (int16 k = 0; k < nrepl; k++) {
        int16 slot;
        if (k < m.nlines) {
            slot = m.lines[k];
        } else {
            at = static_cast<int16>(at + 1);
            insertentry(at);   // room was checked above
            slot = at;
        }
        setinstr(entries[slot], repl[k]);
    }
    int16 stop = static_cast<int16>(at + 1);
    resolvenew(first, stop);
    if ((r.when & Reach) && !jumpsreach(first, stop)) {
        std::memcpy(&entries[first], backup, sizeof(Entry) * static_cast<size_t>(saved));
        marktargets();
        return false;
    }
    return true;
}

// ---- The frame address of a local --------------------------------------------------------------
//
// MOV R14,R8, then INCT R8, DECT R8 or AI R8,d, or nothing for 0, leaves in R8 the
// address R14 + d (emitter.cpp writes a remark or blank line between, and a blank one
// for 0).

struct FrameAddress {
    int16 first;   // MOV R14,R8 (or A R14,R8 for an address added to R8)
    int16 adjust;  // the adjusting instruction, -1 when d is 0
    int16 d;
    int16 next;    // the entry after it
};

int16 adjustment(int16 j, int16& d) {
    if (j >= count || entries[j].kind != Instr || joins(j)) return 0;
    const Entry& e = entries[j];
    if (!isreg(e.dst, 8)) return 0;
    if (e.op == OpINCT) d = 2;
    else if (e.op == OpDECT) d = -2;
    else if (e.op == OpAI && e.src.numeric) d = e.src.value;
    else return 0;
    return 1;
}

bool frameaddress(int16 i, uint8_t firstop, FrameAddress& f) {
    const Entry& e = entries[i];
    if (e.kind != Instr || e.op != firstop || !isreg(e.src, 14) || !isreg(e.dst, 8)) return false;
    f.first = i;
    f.adjust = -1;
    f.d = 0;
    int16 j = nextlive(static_cast<int16>(i + 1));
    if (adjustment(j, f.d)) {
        f.adjust = j;
        f.next = static_cast<int16>(j + 1);
    } else {
        f.next = static_cast<int16>(i + 1);
    }
    return true;
}

int16 adjustcycles(int16 d) { return d == 0 ? 0 : (d == 2 || d == -2) ? 10 : 14; }
int16 adjustbytes(int16 d) { return d == 0 ? 0 : (d == 2 || d == -2) ? 2 : 4; }

void framedelete(const FrameAddress& f) {
    int16 stop = f.adjust >= 0 ? f.adjust : f.first;
    for (int16 k = f.first; k <= stop; k++) entries[k].kind = Dead;
    // the blank or remark lines that emitter.cpp writes after it go with it
    for (int16 k = static_cast<int16>(stop + 1); k < count && entries[k].kind == Filler; k++) entries[k].kind = Dead;
}

void setoperandframe(Operand& o, int16 d) {
    o = Operand{};
    o.reg = 14;
    if (d == 0) {
        o.mode = Ind;
    } else {
        o.mode = Idx;
        o.numeric = 1;
        o.value = d;
        std::snprintf(o.expr, EXPRCHARS, "%d", d);
    }
}

// The address of a local is used only through *R8 until R8 is written again: each *R8
// becomes @d(R14) (*R14 for 0), as long as R14 does not move in between, and the
// address is never computed. The instructions keep their order and their status bits;
// when none of them sets the bits, those of the address computation must be unread.
bool rulelocal(int16 i) {
    FrameAddress f;
    if (!frameaddress(i, OpMOV, f)) return false;
    int16 subs[8];
    int16 nsubs = 0;
    bool statusset = false;
    bool written = false;
    int16 k = f.next;
    for (;;) {
        k = nextlive(k);
        if (k >= count || entries[k].kind != Instr || joins(k)) break;
        const Entry& e = entries[k];
        const Mnemonic& m = mnemonics[e.op];
        if (m.format == Jump || e.op == OpB || e.op == OpBL) break;
        if (mentions(e.src, 14) || mentions(e.dst, 14)) break;
        bool sub = false;
        if (e.src.mode == Ind && e.src.reg == 8) sub = true;
        else if (mentions(e.src, 8) || isr8byte(e.src)) return false;
        bool full = false;
        if (e.dst.mode == Ind && e.dst.reg == 8) {
            sub = true;
        } else if (isr8byte(e.dst)) {
            return false;
        } else if (isreg(e.dst, 8)) {
            // a byte into R8 writes all of it when SRL R8,8 follows and drops the rest
            bool byteload = false;
            if (e.op == OpMOVB) {
                int16 n = nextlive(static_cast<int16>(k + 1));
                char c[CANONCHARS];
                if (n < count && entries[n].kind == Instr && !joins(n)) {
                    canonof(n, c);
                    byteload = std::strcmp(c, "SRL R8,8") == 0;
                }
            }
            if (byteload || (e.op == OpMOV || e.op == OpLI || e.op == OpCLR || e.op == OpSETO)) full = true;
            else return false;
        } else if (mentions(e.dst, 8)) {
            return false;
        }
        if (m.format == ToReg && (e.dst.reg == 7 || e.dst.reg == 8)) return false;
        if (sub) {
            if (nsubs >= 8) return false;
            subs[nsubs++] = k;
        }
        if (m.flags & SetsStatus) statusset = true;
        if (full) {
            written = true;
            break;
        }
        k++;
    }
    if (!written) {
        uint8_t bits = LR8;
        if (!statusset) bits |= LSTATUS;
        if (!dead(k, bits)) return false;
    }
    // Costs: the address computation goes; each *R8 becomes @d(R14), 2 bytes and 4 cycles more.
    int bytes = -2 - adjustbytes(f.d);
    int cycles = -14 - adjustcycles(f.d);
    if (f.d != 0) {
        bytes += 2 * nsubs;
        cycles += 4 * nsubs;
    }
    if (bytes > 0 || cycles > 0) return false;
    framedelete(f);
    for (int16 s = 0; s < nsubs; s++) {
        Entry& e = entries[subs[s]];
        if (e.src.mode == Ind && e.src.reg == 8) setoperandframe(e.src, f.d);
        if (e.dst.mode == Ind && e.dst.reg == 8) setoperandframe(e.dst, f.d);
        setsize(e);
        e.changed = 1;
    }
    return true;
}

// ---- A pushed word and the instruction that pops it ---------------------------------------------
//
// The word pushed at p is popped by the first instruction after it that takes the
// stack back to where it was before the push. Between them (the middle), every
// instruction must be known and keep the stack in step: pushes, pops, calls that
// return with R14 as they found it, and the removal of their arguments. No label, no
// place a jump reaches and no jump may lie there, so the middle runs straight through.
//
// When the value pushed is known at the pop (a constant, a frame address, or a copy
// kept in R9), the pop uses it directly. Without a call in the middle, the word then
// leaves the stack: every reference of the middle to the frame above it is taken 2
// bytes nearer R14. With a call in the middle, the word's place stays reserved
// (DECT R14 ... INCT R14) so that the callee's frame does not move.

enum ValueKind : uint8_t { KnownConstant, KnownFrame, CopiedToR9 };

// A change of the middle: an operand or a frame address taken 2 bytes nearer R14.
struct Move {
    int16 at;
    uint8_t which;   // 0 src, 1 dst, 2 the adjusting instruction of a frame address
};

constexpr int16 MOVELIMIT = 64;
Move moves[MOVELIMIT];
int16 nmoves;

// The level, relative to the pushed word, of the word that offset d from R14 names
// when depth bytes lie pushed above it: 0 is the word itself, above it is positive.
bool noteref(int16 at, uint8_t which, int16 d, int16 depth, bool& touched) {
    int16 level = static_cast<int16>(d - depth);
    if (level == 0) return false;
    if (level > 0) {
        if (nmoves >= MOVELIMIT) return false;
        moves[nmoves++] = {at, which};
        touched = true;
    }
    return true;
}

bool noteoperand(int16 at, uint8_t which, const Operand& o, int16 depth) {
    if (!usesbase(o, 14)) return !mentions(o, 14);
    if (o.mode == Inc) return false;
    if (o.mode == Idx && !o.numeric) return false;
    bool touched = false;
    return noteref(at, which, o.mode == Ind ? 0 : o.value, depth, touched);
}

struct Pop {
    int16 at;        // the popping instruction
    int16 partner;   // the instruction with it (NEG after S, SZC after INV, the store), or -1
    int16 stackend;  // the entry after the pop
    bool call;       // a call lies in the middle
    bool r9;         // the middle names R9, or calls anything
};

// Scans the middle after the push that ends at pend; finds the pop and notes every
// reference that must move if the word leaves the stack.
bool findpop(int16 pend, Pop& pop) {
    nmoves = 0;
    pop.call = false;
    pop.r9 = false;
    int16 depth = 0;
    int16 k = static_cast<int16>(pend + 1);
    for (;;) {
        k = nextlive(k);
        if (k >= count || entries[k].kind != Instr || joins(k)) return false;
        const Entry& e = entries[k];
        const Mnemonic& m = mnemonics[e.op];
        if (m.format == Jump || e.op == OpB) return false;
        if (mentions(e.src, 9) || mentions(e.dst, 9) || (m.flags & PairDst)) pop.r9 = true;
        int16 next = static_cast<int16>(k + 1);
        // a frame address in the middle: MOV R14,R8 or A R14,R8 and its adjustment
        // A frame address in the middle names a word above the pushed one: C takes the
        // address of a local or an argument, never of a word pushed for an operation.
        FrameAddress f;
        if (frameaddress(k, OpMOV, f) || frameaddress(k, OpA, f)) {
            bool touched = false;
            if (f.d - depth <= 0 || f.adjust < 0) return false;
            if (!noteref(f.adjust, 2, f.d, depth, touched)) return false;
            k = f.next;
            continue;
        }
        int16 last;
        if (e.op == OpBL) {
            if (pushat(k, last)) {
                depth = static_cast<int16>(depth + 2);
                k = static_cast<int16>(last + 1);
                continue;
            }
            int16 to;
            Flow flow = flowof(k, to);
            pop.r9 = true;
            if (flow == FlowCall) {
                pop.call = true;
                k = to;
                continue;
            }
            if (isoperatorroutine(e)) {
                if (isroutine(e.dst, "LNEG")) {
                    k = next;
                    continue;
                }
                if (depth == 0) {   // the routine itself pops the word
                    pop.at = k;
                    pop.partner = -1;
                    pop.stackend = next;
                    return true;
                }
                depth = static_cast<int16>(depth - 2);
                k = next;
                continue;
            }
            return false;
        }
        if (pushat(k, last)) {
            depth = static_cast<int16>(depth + 2);
            k = static_cast<int16>(last + 1);
            continue;
        }
        // R14 moved by a stack adjustment: the arguments of a call removed, a push in two lines
        if (isreg(e.dst, 14) && m.format == OneOp && (e.op == OpINCT || e.op == OpDECT)) {
            depth = static_cast<int16>(depth + (e.op == OpDECT ? 2 : -2));
            if (depth < 0) {
                return false;
            }
            k = next;
            continue;
        }
        if (isreg(e.dst, 14) && e.op == OpAI && e.src.numeric && e.src.value % 2 == 0) {
            depth = static_cast<int16>(depth - e.src.value);
            if (depth < 0) return false;
            k = next;
            continue;
        }
        // INV *R14 of the pushed word itself, just before the SZC that pops it
        if (depth == 0 && e.op == OpINV && e.dst.mode == Ind && e.dst.reg == 14) {
            int16 n = nextlive(next);
            char c[CANONCHARS];
            if (n >= count || entries[n].kind != Instr || joins(n)) return false;
            canonof(n, c);
            if (std::strcmp(c, "SZC *R14+,R8") != 0) return false;
            pop.at = n;
            pop.partner = k;
            pop.stackend = static_cast<int16>(n + 1);
            return true;
        }
        bool popsrc = e.src.mode == Inc && e.src.reg == 14;
        if (popsrc) {
            if (m.flags & ByteOp) return false;
            if (mentions(e.dst, 14)) return false;
            if (depth == 0) {
                pop.at = k;
                pop.partner = -1;
                pop.stackend = next;
                return true;
            }
            depth = static_cast<int16>(depth - 2);
            if (!noteoperand(k, 1, e.dst, depth)) return false;
            k = next;
            continue;
        }
        if (e.dst.mode == Inc && e.dst.reg == 14) return false;
        if (isreg(e.dst, 14) || isreg(e.src, 14)) return false;
        if (m.format != OneOp && m.format != RegImm && m.format != Shift && !noteoperand(k, 0, e.src, depth)) return false;
        if (!noteoperand(k, 1, e.dst, depth)) return false;
        k = next;
    }
}

// The value the push at p takes from the instructions just before it.
struct Pushed {
    ValueKind kind;
    int16 from;        // the first entry that makes the value (removed with the push)
    int16 upto;        // the last of them
    int16 d;           // KnownFrame: the offset
    char expr[EXPRCHARS];   // KnownConstant: the value
};

int16 previouslive(int16 i) {
    i--;
    while (i >= base && skippable(entries[i])) i--;
    return i >= base ? i : -1;
}

void pushedvalue(int16 p, Pushed& v) {
    v.kind = CopiedToR9;
    v.from = v.upto = -1;
    v.d = 0;
    v.expr[0] = 0;
    if (joins(p)) return;
    int16 q = previouslive(p);
    if (q < 0 || entries[q].kind != Instr) return;
    const Entry& e = entries[q];
    if (e.op == OpLI && isreg(e.dst, 8)) {
        v.kind = KnownConstant;
        std::strcpy(v.expr, e.src.expr);
        v.from = v.upto = q;
        return;
    }
    if (e.op == OpS && isreg(e.src, 8) && isreg(e.dst, 8)) {
        v.kind = KnownConstant;
        std::strcpy(v.expr, "0");
        v.from = v.upto = q;
        return;
    }
    // the frame address: MOV R14,R8 and its adjustment, with nothing joining between
    FrameAddress f;
    if (frameaddress(q, OpMOV, f) && nextlive(f.next) == p) {
        v.kind = KnownFrame;
        v.d = 0;
        v.from = v.upto = q;
        return;
    }
    if (joins(q)) return;
    int16 r = previouslive(q);
    if (r >= 0 && frameaddress(r, OpMOV, f) && f.adjust == q) {
        v.kind = KnownFrame;
        v.d = f.d;
        v.from = r;
        v.upto = q;
    }
}

Entry instr(const char* text) {
    Entry e{};
    parseinstr(text, text + std::strlen(text), e);
    e.jumpto = -1;
    return e;
}

// The forms of a pop, and what each becomes when the popped value is known. In the
// replacements, %k is the constant, %d the frame offset (as "A R14,R8" and its
// adjustment), and R9 holds a copy. A null replacement: the value cannot serve there.
// Each keeps R8 and the L>, A>, EQ bits as the pop left them; R9 differs after those
// marked so (it must be unread), and "keeps" names a line after the pop that stays.
struct PopForm {
    const char* before;     // the line just before the pop that goes with it, or null
    const char* pop;
    const char* after;      // the line just after it that goes with it, or null
    const char* keeps;      // the line just after it that must be there and stays
    const char* constant[3];
    const char* frame[3];
    const char* copied[3];
    uint8_t r9differs;      // 1: with a constant, 2: with a copy, 3: both
};

const PopForm popforms[] = {
    {nullptr, "A *R14+,R8", nullptr, nullptr, {"AI R8,%k"}, {"A R14,R8", "%d"}, {"A R9,R8"}, 2},
    // right minus left, negated, is left minus right
    {nullptr, "S *R14+,R8", "NEG R8", nullptr, {"NEG R8", "AI R8,%k"}, {nullptr}, {"NEG R8", "A R9,R8"}, 2},
    {nullptr, "SOC *R14+,R8", nullptr, nullptr, {"ORI R8,%k"}, {nullptr}, {"SOC R9,R8"}, 2},
    {nullptr, "XOR *R14+,R8", nullptr, nullptr, {"LI R9,%k", "XOR R9,R8"}, {nullptr}, {"XOR R9,R8"}, 3},
    // the bits clear in the inverted word are cleared: an AND
    {"INV *R14", "SZC *R14+,R8", nullptr, nullptr, {"ANDI R8,%k"}, {nullptr}, {"INV R9", "SZC R9,R8"}, 2},
    // the low word of the product ends in R9 either way, and MOV R9,R8 stays
    {nullptr, "MPY *R14+,R8", nullptr, "MOV R9,R8", {"LI R9,%k", "MPY R9,R8"}, {nullptr}, {"MPY R9,R8"}, 0},
    {nullptr, "C *R14+,R8", nullptr, nullptr, {nullptr}, {nullptr}, {"C R9,R8"}, 2},
    // the address of the store: R9 already holds a copy; a frame address becomes the
    // store's operand (below), and R9 keeps what it held
    {nullptr, "MOV *R14+,R9", nullptr, nullptr, {nullptr}, {"%s"}, {""}, 0},
};

// The instructions of one replacement, with %k and %d put in.
bool expandform(const char* const* lines, const char* expr, int16 d, Entry* out, int16& n) {
    if (lines[0] == nullptr) return false;
    for (int16 k = 0; k < 3 && lines[k] != nullptr; k++) {
        const char* line = lines[k];
        if (line[0] == 0 || std::strcmp(line, "%s") == 0) continue;
        char text[CANONCHARS];
        if (std::strcmp(line, "%d") == 0) {
            if (d == 0) continue;
            if (d == 2) std::snprintf(text, sizeof text, "INCT R8");
            else if (d == -2) std::snprintf(text, sizeof text, "DECT R8");
            else std::snprintf(text, sizeof text, "AI R8,%d", d);
        } else if (const char* at = std::strstr(line, "%k")) {
            std::snprintf(text, sizeof text, "%.*s%s", static_cast<int>(at - line), line, expr);
        } else {
            std::snprintf(text, sizeof text, "%s", line);
        }
        out[n++] = instr(text);
    }
    return true;
}

bool canonis(int16 i, const char* text) {
    if (i < 0 || i >= count || entries[i].kind != Instr) return false;
    char c[CANONCHARS];
    canonof(i, c);
    return std::strcmp(c, text) == 0;
}

// The push at p whose word is popped by a known form: the value's lines and the push
// go (or the push becomes DECT R14 when a call lies between, or MOV R8,R9 for a copy),
// and the pop uses the value. See the conditions in the code.
bool rulepush(int16 p) {
    int16 pend;
    if (entries[p].kind != Instr || !pushat(p, pend)) return false;
    Pushed v;
    pushedvalue(p, v);
    Pop pop;
    if (!findpop(pend, pop)) return false;
    bool reserve = pop.call;
    if (v.kind == CopiedToR9 && (pop.r9 || reserve)) return false;
    const PopForm* form = nullptr;
    int16 lines[3];   // the form's lines: before, pop, after (-1 when absent)
    for (const PopForm& f : popforms) {
        if (!canonis(pop.at, f.pop)) continue;
        int16 b = -1;
        int16 a = -1;
        if (f.before != nullptr) {
            if (pop.partner < 0 || !canonis(pop.partner, f.before)) continue;
            b = pop.partner;
        } else if (pop.partner >= 0) {
            continue;
        }
        int16 n = nextlive(pop.stackend);
        bool nextok = n < count && entries[n].kind == Instr && !joins(n);
        if (f.after != nullptr) {
            if (!nextok || !canonis(n, f.after)) continue;
            a = n;
        }
        if (f.keeps != nullptr && (!nextok || !canonis(n, f.keeps))) continue;
        form = &f;
        lines[0] = b;
        lines[1] = pop.at;
        lines[2] = a;
        break;
    }
    if (form == nullptr) return false;
    Entry repl[5];
    int16 nrepl = 0;
    if (reserve) repl[nrepl++] = instr("INCT R14");
    const char* const* chosen = v.kind == KnownConstant ? form->constant : v.kind == KnownFrame ? form->frame : form->copied;
    if (!expandform(chosen, v.expr, v.d, repl, nrepl)) return false;
    bool r9differs = (v.kind == KnownConstant && (form->r9differs & 1)) || (v.kind == CopiedToR9 && (form->r9differs & 2));
    // The store through a frame address goes to the frame word itself.
    bool framestore = v.kind == KnownFrame && std::strcmp(form->pop, "MOV *R14+,R9") == 0;
    int16 storeat = -1;
    Entry store{};
    if (framestore) {
        storeat = nextlive(pop.stackend);
        if (!canonis(storeat, "MOV R8,*R9") && !canonis(storeat, "MOVB *R10,*R9")) return false;
        if (joins(storeat)) return false;
        store = entries[storeat];
        setoperandframe(store.dst, v.d);
        setsize(store);
        r9differs = true;   // R9 no longer receives the address
    }
    int16 lastline = lines[2] >= 0 ? lines[2] : lines[1];
    int16 after = framestore ? static_cast<int16>(storeat + 1) : static_cast<int16>(lastline + 1);
    // R8 and the status bits after the push must be unread when the lines that made
    // the value go (the middle loads R8 before it reads it) or the push becomes DECT
    // R14; a copy to R9 leaves both as the push does. R9 must be unread where it ends
    // with another value. A pop that leaves nothing in its place must leave no status
    // bit read before the next instruction sets them.
    if (v.kind != CopiedToR9 && !dead(static_cast<int16>(pend + 1), LR8 | LSTATUS)) return false;
    if (r9differs && !dead(after, LR9)) return false;
    if (nrepl == 0 && !dead(static_cast<int16>(lastline + 1), LSTATUS)) return false;
    int16 nslots = 0;
    for (int16 l : lines)
        if (l >= 0) nslots++;
    if (nrepl > nslots && held + nrepl - nslots > WINDOWLINES) return false;
    // Costs, all of them straight-line; the middle's references only get shorter.
    Cost before, now;
    if (v.from >= 0)
        for (int16 k = v.from; k <= v.upto; k++) before.add(entries[k]);
    for (int16 k = p; k <= pend; k++) before.add(entries[k]);
    for (int16 l : lines)
        if (l >= 0) before.add(entries[l]);
    if (framestore) {
        before.add(entries[storeat]);
        now.add(store);
    }
    if (v.kind == CopiedToR9) now.add(instr("MOV R8,R9"));
    if (reserve) now.add(instr("DECT R14"));
    for (int16 k = 0; k < nrepl; k++) now.add(repl[k]);
    if (now.bytes > before.bytes || now.cycles > before.cycles) return false;
    if (!reserve) {
        for (int16 k = 0; k < nmoves; k++) {
            const Move& mv = moves[k];
            if (mv.which == 2) continue;
            Operand o = mv.which == 0 ? entries[mv.at].src : entries[mv.at].dst;
            if (!moveoperand(o, -2)) return false;
        }
    }
    // Commit. The value's lines and the push go first.
    if (v.from >= 0) {
        FrameAddress f;
        if (v.kind == KnownFrame && frameaddress(v.from, OpMOV, f)) framedelete(f);
        else
            for (int16 k = v.from; k <= v.upto; k++) entries[k].kind = Dead;
    }
    for (int16 k = p; k <= pend; k++) entries[k].kind = Dead;
    if (v.kind == CopiedToR9) setinstr(entries[p], instr("MOV R8,R9"));
    else if (reserve) setinstr(entries[p], instr("DECT R14"));
    // Without a call between, the word has left the stack: the middle's references to
    // what lies above it come 2 bytes nearer R14.
    if (!reserve) {
        for (int16 k = 0; k < nmoves; k++) {
            const Move& mv = moves[k];
            Entry& e = entries[mv.at];
            if (mv.which == 2) {
                int16 d = 0;
                adjustment(mv.at, d);
                d = static_cast<int16>(d - 2);
                if (d == 0) {
                    e.kind = Dead;
                    continue;
                }
                char text[CANONCHARS];
                if (d == 2) std::snprintf(text, sizeof text, "INCT R8");
                else if (d == -2) std::snprintf(text, sizeof text, "DECT R8");
                else std::snprintf(text, sizeof text, "AI R8,%d", d);
                char remark[REMARKCHARS];
                std::strcpy(remark, e.remark);
                setinstr(e, instr(text));
                std::strcpy(e.remark, remark);
                continue;
            }
            moveoperand(mv.which == 0 ? e.src : e.dst, -2);
            setsize(e);
            e.changed = 1;
        }
    }
    // The pop's lines become the replacement, in order; any more are inserted after.
    int16 at = -1;
    int16 used = 0;
    for (int16 l : lines) {
        if (l < 0) continue;
        if (used < nrepl) {
            setinstr(entries[l], repl[used++]);
        } else {
            entries[l].kind = Dead;
        }
        at = l;
    }
    for (; used < nrepl; used++) {
        at = static_cast<int16>(at + 1);
        insertentry(at);
        if (storeat >= at) storeat++;
        setinstr(entries[at], repl[used]);
    }
    if (framestore) {
        Entry& st = entries[storeat];
        setoperandframe(st.dst, v.d);
        setsize(st);
        st.changed = 1;
    }
    return true;
}

// ---- Compare and branch ------------------------------------------------------------------------
//
// The library's compare routines leave 1 or 0 in R8, tested at once by JNE or JEQ over
// a B. When neither R8 nor the status bits are read on either path, C *R14+,R8 pops the
// left operand and compares it with R8 as the routine does (C R0,R8), and the jumps read
// the relation from the status bits directly.

struct Relation {
    const char* routine;
    const char* test;       // the instruction that sets the status bits
    const char* holds;      // the jumps taken exactly when the relation holds
    const char* fails;      // and when it fails (two: either one)
};

const Relation relations[] = {
    {"EQ", "C *R14+,R8", "JEQ", "JNE"},      {"NE", "C *R14+,R8", "JNE", "JEQ"},
    {"LT", "C *R14+,R8", "JLT", "JGT JEQ"},  {"GE", "C *R14+,R8", "JGT JEQ", "JLT"},
    {"GT", "C *R14+,R8", "JGT", "JLT JEQ"},  {"LE", "C *R14+,R8", "JLT JEQ", "JGT"},
    {"ULT", "C *R14+,R8", "JL", "JHE"},      {"UGE", "C *R14+,R8", "JHE", "JL"},
    {"UGT", "C *R14+,R8", "JH", "JLE"},      {"ULE", "C *R14+,R8", "JLE", "JH"},
    // !x holds when x is 0: x itself is tested
    {"LNEG", "MOV R8,R8", "JEQ", "JNE"},
};

// The compare routines (and C$LNEG) leave 1 or 0 in R8 and the status bits set from
// it, tested at once by JNE or JEQ over a B. C *R14+,R8 pops the left operand and
// compares it with R8 as the routine does (C R0,R8); the jumps then read the relation
// from the status bits. Where the B is passed over, R8 would have been 1 (after JNE)
// or 0 (after JEQ); at the B's label the other. Both must be unread there, with the
// status bits; but after JNE, where R8 (0) is read at the label, a CLR R8 before the
// B puts it back, or S R8,R8 when the status bits are read there too.
bool rulecompare(int16 i) {
    const Entry& e = entries[i];
    if (e.kind != Instr || e.op != OpBL || e.dst.mode != Sym) return false;
    const Relation* rel = nullptr;
    for (const Relation& r : relations)
        if (isroutine(e.dst, r.routine)) rel = &r;
    if (rel == nullptr) return false;
    int16 j = nextlive(static_cast<int16>(i + 1));
    if (j >= count || entries[j].kind != Instr || joins(j)) return false;
    char c[CANONCHARS];
    canonof(j, c);
    bool skipiftrue;   // JNE $+6: the B is passed over when R8 is 1
    if (std::strcmp(c, "JNE $+6") == 0) skipiftrue = true;
    else if (std::strcmp(c, "JEQ $+6") == 0) skipiftrue = false;
    else return false;
    int16 b = nextlive(static_cast<int16>(j + 1));
    if (b >= count || entries[b].kind != Instr || joins(b) || entries[b].op != OpB || !entries[b].tolabel) return false;
    int16 after = static_cast<int16>(b + 1);
    int16 label = labelindex(entries[b].label);
    if (label < 0) return false;
    if (!dead(after, LR8 | LSTATUS)) return false;
    uint8_t atlabel = livebits(label, LR8 | LSTATUS);
    if (atlabel != 0 && (!skipiftrue || !(atlabel & LR8))) return false;
    const char* restore = atlabel == 0 ? nullptr : (atlabel & LSTATUS) ? "S R8,R8" : "CLR R8";
    // the B is passed over by one jump, or by two: each reaches the line after it
    const char* skip = skipiftrue ? rel->holds : rel->fails;
    char first[8] = "";
    char second[8] = "";
    std::sscanf(skip, "%7s %7s", first, second);
    int16 extra = static_cast<int16>((second[0] != 0) + (restore != nullptr));
    if (held + extra > WINDOWLINES) return false;
    int16 over = static_cast<int16>(6 + (restore != nullptr ? 2 : 0));
    char text[CANONCHARS];
    setinstr(entries[i], instr(rel->test));
    std::snprintf(text, sizeof text, "%s $+%d", first, second[0] != 0 ? over + 2 : over);
    setinstr(entries[j], instr(text));
    int16 at = j;
    if (second[0] != 0) {
        at++;
        insertentry(at);
        std::snprintf(text, sizeof text, "%s $+%d", second, over);
        setinstr(entries[at], instr(text));
    }
    if (restore != nullptr) {
        at++;
        insertentry(at);
        setinstr(entries[at], instr(restore));
    }
    resolvenew(i, static_cast<int16>(at + 1));
    return true;
}

// ---- Redundant tests, dead instructions ------------------------------------------------------

// Whether the status bits after entry e reflect R8: L>, A> and EQ compare it with 0.
bool reflectsr8(const Entry& e) {
    if (e.kind != Instr) return false;
    if (isoperatorroutine(e)) return true;
    const Mnemonic& m = mnemonics[e.op];
    if (!(m.flags & SetsStatus) || (m.flags & ByteOp) || e.op == OpABS || e.op == OpC || e.op == OpCI) return false;
    if (m.format == Jump || e.op == OpB || e.op == OpBL) return false;
    if (e.op == OpMOV && isreg(e.src, 8)) return true;   // the value moved is R8's
    return isreg(e.dst, 8);
}

// MOV R8,R8 right after an instruction that has set the bits from R8 already.
bool ruleretest(int16 i) {
    const Entry& e = entries[i];
    if (e.kind != Instr || e.op != OpMOV || !isreg(e.src, 8) || !isreg(e.dst, 8) || joins(i)) return false;
    int16 q = previouslive(i);
    if (q < 0 || !reflectsr8(entries[q])) return false;
    entries[i].kind = Dead;
    return true;
}

// An instruction whose only effect is on registers and status bits that are not read
// afterwards, and that reads no memory but the frame's (a read elsewhere could be a
// device's), is removed.
bool ruledeadwrite(int16 i) {
    const Entry& e = entries[i];
    if (e.kind != Instr) return false;
    const Mnemonic& m = mnemonics[e.op];
    if (m.format == Jump || e.op == OpB || e.op == OpBL) return false;
    auto harmlessread = [](const Operand& o) {
        if (o.mode == Inc || o.mode == Sym) return false;
        if (o.mode == Ind || o.mode == Idx) return o.reg == 14;
        return true;
    };
    uint8_t changed = 0;
    const Operand& d = e.dst;
    if (m.format == TwoOps || m.format == ToReg) {
        if (!harmlessread(e.src) || e.src.mode == Inc) return false;
        if (e.op == OpC || e.op == OpCB) {
            if (d.mode != Reg && !harmlessread(d)) return false;
        } else if (d.mode != Reg) {
            return false;
        }
    } else if (m.format == OneOp && d.mode != Reg) {
        return false;
    }
    if (d.mode == Reg) {
        if (regbit(d.reg) == 0 && !(e.op == OpC || e.op == OpCI || e.op == OpCB)) return false;
        if (!(e.op == OpC || e.op == OpCI || e.op == OpCB)) changed |= regbit(d.reg);
        if (m.flags & PairDst) {
            uint8_t pair = regbit(static_cast<uint8_t>(d.reg + 1));
            if (pair == 0) return false;
            changed |= pair;
        }
    }
    if (m.flags & SetsStatus) changed |= LSTATUS;
    if (changed == 0) return false;
    if (!dead(static_cast<int16>(i + 1), changed)) return false;
    entries[i].kind = Dead;
    return true;
}

// ---- Jumps ----------------------------------------------------------------------------------------

bool isjumpto(const Entry& e) {
    return e.kind == Instr && e.tolabel && (e.op == OpB || mnemonics[e.op].format == Jump);
}

bool isunconditional(const Entry& e) { return e.kind == Instr && (e.op == OpB || e.op == OpJMP); }

// The first instruction that control reaches from label index l on.
int16 landing(int16 l) {
    int16 k = l;
    while (k < count && (skippable(entries[k]) || entries[k].kind == LabelLine)) k++;
    return k;
}

// A jump to a label where an unconditional jump to another label stands goes there
// directly. The chain is followed a few steps, never round a loop.
bool rulethread(int16 i) {
    Entry& e = entries[i];
    // a $-relative jump that reaches an unconditional jump to a label goes there
    if (e.kind == Instr && mnemonics[e.op].format == Jump && e.relative && e.jumpto >= 0) {
        int16 t = landing(e.jumpto);
        if (t >= count || t == i || !isunconditional(entries[t]) || !entries[t].tolabel) return false;
        int16 to = labelindex(entries[t].label);
        if (to < 0 || !inreach(i, to)) return false;
        e.relative = 0;
        e.jumpto = -1;
        e.tolabel = 1;
        e.label = entries[t].label;
        std::snprintf(e.src.expr, EXPRCHARS, "C$%d", e.label);
        e.changed = 1;
        return true;
    }
    if (!isjumpto(e)) return false;
    int16 label = e.label;
    int16 final = label;
    for (int16 hop = 0; hop < 8; hop++) {
        int16 l = labelindex(final);
        if (l < 0) break;
        int16 t = landing(l);
        if (t >= count || t == i || !isunconditional(entries[t]) || !entries[t].tolabel) break;
        if (entries[t].label == label || entries[t].label == final) return false;
        final = entries[t].label;
    }
    if (final == label) return false;
    Entry saved = e;
    e.label = final;
    std::snprintf(e.op == OpB ? e.dst.expr : e.src.expr, EXPRCHARS, "C$%d", final);
    if (e.op != OpB && !inreach(i, labelindex(final))) {
        e = saved;
        return false;
    }
    e.changed = 1;
    return true;
}

// A jump to the place right after it: only labels lie between.
bool rulejumpnext(int16 i) {
    const Entry& e = entries[i];
    if (!isjumpto(e)) return false;
    for (int16 k = static_cast<int16>(i + 1); k < count; k++) {
        const Entry& n = entries[k];
        if (skippable(n)) continue;
        if (n.kind != LabelLine) return false;
        if (n.label == e.label) {
            entries[i].kind = Dead;
            return true;
        }
    }
    return false;
}

// Instructions after an unconditional jump or a return, before any label or place a
// jump reaches, are never run.
bool ruleunreachable(int16 i) {
    const Entry& e = entries[i];
    int16 to;
    if (e.kind != Instr) return false;
    Flow flow = flowof(i, to);
    bool transfers = flow == FlowJump || flow == FlowReturn || (flow == FlowUnknown && (e.op == OpB || e.op == OpJMP));
    if (!transfers) return false;
    bool any = false;
    for (int16 k = static_cast<int16>(i + 1); k < count; k++) {
        Entry& n = entries[k];
        if (n.kind == Dead) continue;
        if (joins(k) || n.kind == OtherLine) break;
        if (n.kind == Filler || n.kind == Instr || n.kind == DataLine) {
            if (n.kind != Filler) any = true;
            n.kind = Dead;
        }
    }
    return any;
}

// A conditional jump over an unconditional one to the label right after it: the
// opposite condition goes to the far label itself. Only the conditions with a single
// opposite are taken.
const Op opposites[][2] = {{OpJEQ, OpJNE}, {OpJNE, OpJEQ}, {OpJH, OpJLE}, {OpJLE, OpJH}, {OpJL, OpJHE}, {OpJHE, OpJL}};

bool ruleinvertover(int16 i) {
    Entry& e = entries[i];
    if (e.kind != Instr || mnemonics[e.op].format != Jump || e.op == OpJMP || !e.tolabel) return false;
    Op opposite = OpCount;
    for (const auto& pair : opposites)
        if (pair[0] == e.op) opposite = pair[1];
    if (opposite == OpCount) return false;
    int16 j = nextlive(static_cast<int16>(i + 1));
    if (j >= count || joins(j) || !isunconditional(entries[j]) || !entries[j].tolabel) return false;
    bool found = false;
    for (int16 k = static_cast<int16>(j + 1); k < count && !found; k++) {
        const Entry& n = entries[k];
        if (skippable(n)) continue;
        if (n.kind != LabelLine) break;
        found = n.label == e.label;
    }
    if (!found) return false;
    int16 far = entries[j].label;
    Entry saved = e;
    Entry savedj = entries[j];
    e.op = static_cast<uint8_t>(opposite);
    e.label = far;
    std::snprintf(e.src.expr, EXPRCHARS, "C$%d", far);
    e.changed = 1;
    entries[j].kind = Dead;
    if (!inreach(i, labelindex(far))) {
        e = saved;
        entries[j] = savedj;
        return false;
    }
    return true;
}

// A constant loaded and then added to: one LI of the sum (a number, or a name and an
// offset). LI sets L>, A> and EQ from the value as AI does.
bool rulefoldconst(int16 i) {
    Entry& e = entries[i];
    if (e.kind != Instr || e.op != OpLI || !isreg(e.dst, 8)) return false;
    int16 j = nextlive(static_cast<int16>(i + 1));
    if (j >= count || entries[j].kind != Instr || joins(j)) return false;
    const Entry& a = entries[j];
    if (a.op != OpAI || !isreg(a.dst, 8) || !a.src.numeric) return false;
    char text[CANONCHARS];
    if (e.src.numeric) {
        std::snprintf(text, sizeof text, "LI R8,%d", static_cast<int16>(e.src.value + a.src.value));
    } else {
        for (const char* c = e.src.expr; *c != 0; c++)
            if (!((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '$' || *c == '#')) return false;
        if (a.src.value == -32768) return false;
        std::snprintf(text, sizeof text, "LI R8,%s%s%d", e.src.expr, a.src.value < 0 ? "-" : "+",
                      a.src.value < 0 ? -a.src.value : a.src.value);
    }
    Entry folded = instr(text);
    if (folded.kind != Instr) return false;
    setinstr(e, folded);
    entries[j].kind = Dead;
    return true;
}

// Two adjustments of R14 in a row: one AI of the sum, or none for 0. The status bits
// follow R14's final value either way (C and OV aside); with none, they must be unread.
bool stackstep(const Entry& e, int16& d) {
    if (e.kind != Instr || !isreg(e.dst, 14)) return false;
    if (e.op == OpINCT) d = 2;
    else if (e.op == OpDECT) d = -2;
    else if (e.op == OpAI && e.src.numeric) d = e.src.value;
    else return false;
    return true;
}

bool rulestacksteps(int16 i) {
    int16 a, b;
    if (!stackstep(entries[i], a)) return false;
    int16 j = nextlive(static_cast<int16>(i + 1));
    if (j >= count || joins(j) || !stackstep(entries[j], b)) return false;
    int sum = a + b;
    if (sum < -32768 || sum > 32767) return false;
    if (sum == 0) {
        if (!dead(static_cast<int16>(j + 1), LSTATUS)) return false;
        entries[i].kind = Dead;
        entries[j].kind = Dead;
        return true;
    }
    char text[CANONCHARS];
    if (sum == 2) std::snprintf(text, sizeof text, "INCT R14");
    else if (sum == -2) std::snprintf(text, sizeof text, "DECT R14");
    else std::snprintf(text, sizeof text, "AI R14,%d", sum);
    Entry merged = instr(text);
    Cost before, now;
    before.add(entries[i]);
    before.add(entries[j]);
    now.add(merged);
    if (now.bytes > before.bytes || now.cycles > before.cycles) return false;
    setinstr(entries[i], merged);
    entries[j].kind = Dead;
    return true;
}

// A shift by a constant count: C$ASR and C$ASL pop the value and shift it by R8, and
// leave the status bits set from the result, as SRA and SLA do. The value stays in R8
// instead of being pushed. Counts 1 to 15 only: the instruction takes 0 as a count in R0.
const Rule shiftrules[] = {
    {{"PUSH", "LI R8,%n", "BL @C$ASR"}, {"SRA R8,%1"}, 0},
    {{"PUSH", "LI R8,%n", "BL @C$ASL"}, {"SLA R8,%1"}, 0},
};

bool ruleshift(int16 i) {
    for (const Rule& r : shiftrules) {
        Match m;
        if (!matchrule(r, i, m) || m.caps[0].value < 1 || m.caps[0].value > 15) continue;
        if (applyrule(r, i)) return true;
    }
    return false;
}

// ---- Passes ---------------------------------------------------------------------------------------

bool passtable(const Rule* table, size_t n) {
    bool changed = false;
    for (int16 i = base; i < count; i++) {
        if (entries[i].kind != Instr) continue;
        for (size_t r = 0; r < n; r++) {
            if (applyrule(table[r], i)) {
                changed = true;
                marktargets();
                break;
            }
        }
    }
    return changed;
}

bool passfunction(bool (*rule)(int16)) {
    bool changed = false;
    for (int16 i = base; i < count; i++) {
        if (entries[i].kind != Instr) continue;
        if (rule(i)) {
            changed = true;
            marktargets();
        }
    }
    return changed;
}

bool level1() {
    bool changed = passfunction(rulelocal);
    changed = passtable(rules1, sizeof rules1 / sizeof rules1[0]) || changed;
    changed = passfunction(rulecompare) || changed;
    changed = passfunction(ruleretest) || changed;
    changed = passfunction(rulefoldconst) || changed;
    changed = passfunction(ruleshift) || changed;
    changed = passfunction(ruledeadwrite) || changed;
    changed = passfunction(rulethread) || changed;
    changed = passfunction(rulejumpnext) || changed;
    changed = passfunction(ruleunreachable) || changed;
    return changed;
}

// Whether entry i lies in a loop: a jump after it goes back to a label before it.
bool inloop(int16 i) {
    for (int16 j = static_cast<int16>(i + 1); j < count; j++) {
        const Entry& e = entries[j];
        if (!isjumpto(e)) continue;
        int16 l = labelindex(e.label);
        if (l >= 0 && l <= i) return true;
    }
    return false;
}

// Every short jump reaches its place.
bool alljumpsreach() {
    for (int16 k = 0; k < count; k++) {
        const Entry& e = entries[k];
        if (e.kind != Instr || mnemonics[e.op].format != Jump) continue;
        if (e.tolabel && !inreach(k, labelindex(e.label))) return false;
        if (e.relative && e.jumpto >= 0 && !inreach(k, e.jumpto)) return false;
    }
    return true;
}

// A push in a loop is written in line, DECT R14 and MOV R8,*R14, as -p writes it: 34
// cycles less for 2 bytes more, as long as the window's code stays no larger than it
// came. MOV sets the status bits from R8 as the push code does; R11, which BL sets, is
// never read by compiled code.
void inlinepushes(int budget) {
    for (int16 i = base; i < count && budget >= 2; i++) {
        Entry& e = entries[i];
        if (e.kind != Instr || !ispushop(e) || !inloop(i) || held >= WINDOWLINES) continue;
        Entry saved = e;
        setinstr(e, instr("DECT R14"));
        std::strcpy(e.remark, saved.remark);
        insertentry(static_cast<int16>(i + 1));
        setinstr(entries[i + 1], instr("MOV R8,*R14"));
        if (!alljumpsreach()) {
            std::memmove(&entries[i + 1], &entries[i + 2], sizeof(Entry) * static_cast<size_t>(held - i - 2));
            held--;
            count--;
            for (int16 k = 0; k < held; k++)
                if (entries[k].jumpto > i) entries[k].jumpto--;
            for (int16 k = 0; k < nlabels; k++)
                if (labels[k].index > i) labels[k].index--;
            entries[i] = saved;
            continue;
        }
        budget -= 2;
        i++;
    }
}

// The bytes of entries [from, to), those of unknown size taken as 0.
int leastbytes(int16 from, int16 to) {
    int sum = 0;
    for (int16 k = from; k < to; k++)
        if (entries[k].kind != Dead && entries[k].size > 0) sum += entries[k].size;
    return sum;
}

void optimise() {
    count = held;
    int original = 0;
    for (int16 i = 0; i < held; i++) original += entries[i].kind == Instr && entries[i].size > 0 ? entries[i].size : 0;
    for (int16 i = 0; i < held; i++) {
        Entry& e = entries[i];
        if (e.kind == Instr && e.relative) e.jumpto = resolverelative(i);
    }
    // the first entry that a jump of the previous window may reach, and those before it, stay
    base = 0;
    while (base < held && carry > 0 && leastbytes(0, base) <= carry) base++;
    // (one among the first entries leaves nothing to the rules)
    for (int16 i = 0; i < held; i++) {
        const Entry& e = entries[i];
        if (e.kind == Instr && e.relative && e.jumpto < 0) {
            count = i;
            break;
        }
    }
    findlabels();
    marktargets();
    for (int16 round = 0; round < PASSLIMIT; round++) {
        if (level1()) continue;
        if (passfunction(rulepush)) continue;
        if (passtable(rules3, sizeof rules3 / sizeof rules3[0])) continue;
        if (passfunction(rulestacksteps)) continue;
        if (passtable(rules4, sizeof rules4 / sizeof rules4[0])) continue;
        if (passfunction(ruleinvertover)) continue;
        break;
    }
    if (!optinlinepush) {
        int now = 0;
        for (int16 i = 0; i < held; i++) now += entries[i].kind == Instr && entries[i].size > 0 ? entries[i].size : 0;
        inlinepushes(original - now);
    }
    count = held;
    // The bytes that a jump here reaches past the last line, into the next window.
    carry = 0;
    for (int16 i = 0; i < held; i++) {
        const Entry& e = entries[i];
        if (e.kind != Instr || !e.relative || e.jumpto >= 0 || e.distance <= 0) continue;
        int beyond = e.distance - leastbytes(i, held);
        if (beyond > carry) carry = static_cast<int16>(beyond);
    }
}

// ---- Writing out --------------------------------------------------------------------------------

bool putline(const char* text) {
    for (const char* p = text; *p != 0; p++)
        if (static_cast<int16>(putoutchar(static_cast<unsigned char>(*p))) <= 0) return false;
    return static_cast<int16>(putoutchar('\n')) > 0;
}

// A line in the emitter's layout: the mnemonic at column 8, the operands at 16, a remark
// at 40 (or the next stop after the operands).
void renderline(int16 i, char* out, int16 cap) {
    const Entry& e = entries[i];
    Text t{out, cap, 0};
    out[0] = 0;
    auto tab = [&]() {
        do t.putc(' ');
        while ((t.len + 1) % 8 != 0 && t.len < cap - 1);
    };
    tab();
    t.put(mnemonics[e.op].name);
    tab();
    putoperands(t, i, e, regprefix, ", ", true);
    char remark[REMARKCHARS + 24];
    std::strcpy(remark, e.remark);
    if (isjumpto(e)) std::snprintf(remark, sizeof remark, "*   Jump to C$%d", e.label);
    if (optcomments && remark[0] != 0) {
        while (t.len + 1 < 32) tab();
        tab();
        t.put(remark);
    }
}

// False when a write fails.
bool writeout() {
    char line[LINECHARS + 64];
    for (int16 i = 0; i < held; i++) {
        const Entry& e = entries[i];
        if (e.kind == Dead) continue;
        bool render = e.kind == Instr && (e.changed || (e.relative && currentdistance(i) != e.distance));
        if (render) renderline(i, line, sizeof line);
        if (!putline(render ? line : e.text)) return false;
    }
    return true;
}

void holdline() {
    Entry& e = entries[held];
    std::memcpy(e.text, linebuf, static_cast<size_t>(linelen));
    e.text[linelen] = 0;
    parseline(e);
    held++;
    if (held == WINDOWLINES) windowflush();
}

}  // namespace

void resetwindow() {
    std::memset(entries, 0, sizeof entries);
    std::memset(labels, 0, sizeof labels);
    std::memset(linebuf, 0, sizeof linebuf);
    std::memset(visitgen, 0, sizeof visitgen);
    std::memset(visitmask, 0, sizeof visitmask);
    held = count = base = carry = 0;
    armed = capturing = flushing = 0;
    linelen = 0;
    nlabels = 0;
    generation = 0;
}

// What the writers still hold belongs to earlier lines: it reaches the window first.
void windowbegin() {
    if (!optfast) return;
    if (!flushing) handoveroutput();
    if (outcol == 1 && !capturing && !flushing) armed = 1;
}

int16 windowtake(int ch) {
    if (flushing) return 0;
    if (armed || capturing) {
        if (!capturing) {
            capturing = 1;
            armed = 0;
            linelen = 0;
        }
        if (ch == '\n') {
            capturing = 0;
            holdline();
            return 1;
        }
        if (linelen < LINECHARS - 1) {
            linebuf[linelen++] = static_cast<char>(ch);
            return 1;
        }
        // Too long to hold: what the window holds goes out, then this line as it is.
        capturing = 0;
        windowflush();
        for (int16 k = 0; k < linelen; k++)
            if (static_cast<int16>(putoutchar(static_cast<unsigned char>(linebuf[k]))) <= 0) writefailed();
        return 0;
    }
    if (held > 0) windowflush();
    return 0;
}

void windowflush() {
    if (held == 0 || flushing) return;
    flushing = 1;
    optimise();
    bool written = writeout();
    held = count = base = 0;
    flushing = 0;
    if (!written) writefailed();
}
