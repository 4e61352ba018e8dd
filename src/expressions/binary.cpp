// The binary operator levels, assignment and the conditional operator.
//
// Every parse function of the expression levels fills its caller's LvalueInfo and
// returns an LvalueFlag (common/types.h): 1 while the described object is still to
// be fetched or stored into, 0 once its value has been computed.
#include <bit>
#include <iterator>

#include "codegen/codegen.h"
#include "common/state.h"
#include "expressions/expressions.h"
#include "expressions/exprinternal.h"
#include "input/input.h"

namespace {

int16 assigndepth;   // parseassign invocations now active

typedef LvalueFlag (*OperandParser)(LvalueInfo& desc);

// One operator of a level. longer, when set, is an operator of another level
// that begins with this one and must not be taken for it.
struct BinaryOperator {
    const char* text;
    const char* longer;
    OperatorCode code;
};

// The eight levels from | to * are one loop, binarylevels, driven by a table each:
// a new operator is a row here and a case of emitoperator, nothing more.
// Each table lists its level's operators in the order they are tried; a null text ends it.
constexpr BinaryOperator bitorops[] = {{"|", "||", OpOr}, {nullptr, nullptr, OpOr}};
constexpr BinaryOperator bitxorops[] = {{"^", nullptr, OpXor}, {nullptr, nullptr, OpOr}};
constexpr BinaryOperator bitandops[] = {{"&", "&&", OpAnd}, {nullptr, nullptr, OpOr}};
constexpr BinaryOperator equalityops[] = {
    {"==", nullptr, OpEq}, {"!=", nullptr, OpNe}, {nullptr, nullptr, OpOr}};
constexpr BinaryOperator relationops[] = {
    {"<=", nullptr, OpLe}, {">=", nullptr, OpGe}, {"<", "<<", OpLt}, {">", ">>", OpGt},
    {nullptr, nullptr, OpOr}};
constexpr BinaryOperator shiftops[] = {{">>", nullptr, OpAsr}, {"<<", nullptr, OpAsl}, {nullptr, nullptr, OpOr}};
constexpr BinaryOperator additiveops[] = {{"+", nullptr, OpAdd}, {"-", nullptr, OpSub}, {nullptr, nullptr, OpOr}};
constexpr BinaryOperator multiplyops[] = {
    {"*", nullptr, OpMul}, {"/", nullptr, OpDiv}, {"%", nullptr, OpRem}, {nullptr, nullptr, OpOr}};

// The levels in the order of leveltables, loosest first.
enum Level {
    BitOrLevel, BitXorLevel, BitAndLevel, EqualityLevel,
    RelationLevel, ShiftLevel, AdditiveLevel, MultiplyLevel
};
constexpr const BinaryOperator* leveltables[] = {bitorops, bitxorops, bitandops, equalityops,
                                                 relationops, shiftops, additiveops, multiplyops};
static_assert(std::size(leveltables) <= 8, "one bit of a byte for each level");

// For each byte, one bit for each level that has an operator beginning with it: after
// an operand the next character is mostly one that begins no operator at all.
struct FirstChars {
    unsigned char levels[256];
};
constexpr FirstChars makefirstchars() {
    FirstChars f{};
    for (std::size_t level = 0; level < std::size(leveltables); level++)
        for (const BinaryOperator* op = leveltables[level]; op->text; op++)
            f.levels[static_cast<unsigned char>(op->text[0])] |= static_cast<unsigned char>(1u << level);
    return f;
}
constexpr FirstChars firstchars = makefirstchars();

// The operator of the level's table at srcpos (after blanks), or nullptr.
inline const BinaryOperator* matchoperator(Level level) {
    skipblanks();
    int c = currentchar();
    if ((firstchars.levels[c] & (1u << level)) == 0) return nullptr;
    for (const BinaryOperator* ops = leveltables[level]; ops->text; ops++) {
        if (static_cast<unsigned char>(ops->text[0]) != c) continue;
        if (matchtext(ops->text) && !(ops->longer && matchtext(ops->longer))) return ops;
    }
    return nullptr;
}

// The levels from bitwise or to multiplicative, climbed from the tightest: parses an
// operand and then, level by level, the operators of minlevel and tighter, each right
// operand one level tighter than its operator. The caller's descriptor keeps describing
// the first operand; right serves every right operand of one run of a level.
LvalueFlag binarylevels(LvalueInfo& desc, int minlevel) {
    LvalueFlag flag = parseunary(desc);
    for (int level = MultiplyLevel; level >= minlevel; level--) {
        // A character that skipblanks would keep passes over, in one step, every level
        // none of whose operators begins with it: their tries could only fail.
        int c = currentchar();
        if (c != 0 && !iswhite(c)) {
            unsigned levels = firstchars.levels[c] & ((2u << level) - 1) & ~((1u << minlevel) - 1);
            if (levels == 0) break;
            level = static_cast<int>(std::bit_width(levels)) - 1;
        }
        if (!matchoperator(static_cast<Level>(level))) continue;
        if (flag) loadvalue(desc);
        flag = 0;
        LvalueInfo right = {};
        for (;;) {
            const BinaryOperator* op = matchoperator(static_cast<Level>(level));
            if (!op) break;
            srcpos = static_cast<int16>(srcpos + matchtext(op->text));
            emitpush();
            if (binarylevels(right, level + 1)) loadvalue(right);
            emitoperator(op->code, desc, right);
        }
    }
    return flag;
}

/* bitor    -> bitxor   { "|" bitxor }
   bitxor   -> bitand   { "^" bitand }
   bitand   -> equality { "&" equality }
   equality -> relation { ( "==" | "!=" ) relation }
   relation -> shift    { ( "<=" | ">=" | "<" | ">" ) shift }
   shift    -> additive { ( ">>" | "<<" ) additive }
   additive -> multiply { ( "+" | "-" ) multiply }
   multiply -> unary    { ( "*" | "/" | "%" ) unary } */
LvalueFlag parsebitor(LvalueInfo& desc) { return binarylevels(desc, BitOrLevel); }

// A short-circuit chain: or-else or and-then.
struct Chain {
    const char* text;
    int16 isor;
    OperandParser operand;
};

LvalueFlag parselogand(LvalueInfo& desc);
const Chain orchain = {"||", 1, parselogand};
const Chain andchain = {"&&", 0, parsebitor};

/* chain -> operand { op operand }, every operand tested as it is reached */
LvalueFlag logicchain(LvalueInfo& desc, const Chain& chain) {
    int16 label = 0;
    bool seen = false;   // label numbers wrap, so 0 can be a taken label
    LvalueFlag flag;
    for (;;) {
        flag = chain.operand(desc);
        skipblanks();
        if (!matchtext(chain.text)) break;
        srcpos = static_cast<int16>(srcpos + 2);
        if (!seen) label = newlabel();
        seen = true;
        emittestjump(desc, flag, chain.isor, label);
    }
    if (!seen) return flag;
    emittestjump(desc, flag, chain.isor, label);
    emitchainend(chain.isor, label);
    desc.sympos = 0;
    desc.reftype = 0;
    desc.pointee = 0;
    return 0;
}

/* logand -> bitor { "&&" bitor } */
LvalueFlag parselogand(LvalueInfo& desc) { return logicchain(desc, andchain); }

// The true branch of ?: : a comma list whose last value is the result. Returns what
// that value points to.
int16 truebranch() {
    LvalueInfo branch = {};
    expressionlist(branch, true);
    return branch.pointee;
}

/* ternary -> "?" exprlist ":" assign, entered with the condition computed */
void parseternary(LvalueInfo& desc) {
    int16 falselabel = newlabel();
    int16 endlabel = newlabel();
    emitfalsejump(falselabel);
    int16 pointee = truebranch();
    int16 truetest = emitternaryelse(falselabel, endlabel);
    needtoken(":");
    LvalueInfo other = {};
    if (parseassign(other)) loadvalue(other);
    emitternaryend(endlabel, truetest);
    // The value is no longer the condition's symbol; it points where a branch points.
    desc.sympos = 0;
    desc.reftype = 0;
    desc.indirect = 0;
    desc.pointee = pointee != 0 ? pointee : other.pointee;
}

/* assign -> logor [ "?" ternary ] [ "=" assign ] */
LvalueFlag assignlevel(LvalueInfo& desc) {
    LvalueFlag flag = logicchain(desc, orchain);
    skipblanks();
    if (matchtext("?")) {
        srcpos++;
        if (flag) loadvalue(desc);
        parseternary(desc);
        flag = 0;
    }
    skipblanks();
    if (!matchtext("=")) return flag;
    srcpos++;
    if (flag == 0) {
        reporterror("Must use an LVALUE type here.");
        return 0;
    }
    savetarget(desc);
    LvalueInfo value = {};
    if (parseassign(value)) loadvalue(value);
    storevalue(desc);
    return 0;
}

}  // namespace

void depthoverflow() {
    emitclear();
    skiptoken();
}

void resetassigndepth() { assigndepth = 0; }

void resetexpressions() {
    resetassigndepth();
    resetunarydepth();
}

LvalueFlag parseassign(LvalueInfo& desc) {
    if (!enterlevel(assigndepth)) {
        depthoverflow();
        return 0;
    }
    LvalueFlag flag = assignlevel(desc);
    leavelevel(assigndepth);
    return flag;
}

void exprvalue() {
    LvalueInfo desc = {};
    if (parseassign(desc)) loadvalue(desc);
}

/* exprlist -> assign { "," assign } */
LvalueFlag expressionlist(LvalueInfo& desc, bool fetcheach) {
    for (;;) {
        LvalueFlag flag = parseassign(desc);
        if (fetcheach && flag) {
            loadvalue(desc);
            flag = 0;
        }
        skipblanks();
        if (!matchtext(",")) return flag;
        srcpos++;
        if (fetcheach) desc = LvalueInfo{};
    }
}

void expressionlist() {
    LvalueInfo desc = {};
    expressionlist(desc, true);
}
