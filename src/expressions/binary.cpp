// The binary operator levels, assignment and the conditional operator.
//
// Every parse function of the expression levels fills its caller's LvalueInfo and
// returns an LvalueFlag (common/types.h): 1 while the described object is still to
// be fetched or stored into, 0 once its value has been computed.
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

// The eight levels from | to * are one loop, binarylevel, driven by a table each:
// a new operator is a row here and a case of emitoperator, nothing more.
// Each table lists its level's operators in the order they are tried; a null text ends it.
const BinaryOperator bitorops[] = {{"|", "||", OpOr}, {nullptr, nullptr, OpOr}};
const BinaryOperator bitxorops[] = {{"^", nullptr, OpXor}, {nullptr, nullptr, OpOr}};
const BinaryOperator bitandops[] = {{"&", "&&", OpAnd}, {nullptr, nullptr, OpOr}};
const BinaryOperator equalityops[] = {
    {"==", nullptr, OpEq}, {"!=", nullptr, OpNe}, {nullptr, nullptr, OpOr}};
const BinaryOperator relationops[] = {
    {"<=", nullptr, OpLe}, {">=", nullptr, OpGe}, {"<", "<<", OpLt}, {">", ">>", OpGt},
    {nullptr, nullptr, OpOr}};
const BinaryOperator shiftops[] = {{">>", nullptr, OpAsr}, {"<<", nullptr, OpAsl}, {nullptr, nullptr, OpOr}};
const BinaryOperator additiveops[] = {{"+", nullptr, OpAdd}, {"-", nullptr, OpSub}, {nullptr, nullptr, OpOr}};
const BinaryOperator multiplyops[] = {
    {"*", nullptr, OpMul}, {"/", nullptr, OpDiv}, {"%", nullptr, OpRem}, {nullptr, nullptr, OpOr}};

// The operator of the table at srcpos (after blanks), or nullptr.
const BinaryOperator* matchoperator(const BinaryOperator* ops) {
    skipblanks();
    int c = currentchar();
    for (; ops->text; ops++) {
        if (static_cast<unsigned char>(ops->text[0]) != c) continue;   // most tries fail here, without a call
        if (matchtext(ops->text) && !(ops->longer && matchtext(ops->longer))) return ops;
    }
    return nullptr;
}

// The loop shared by the levels from bitwise or to multiplicative. The caller's
// descriptor keeps describing the first operand; right serves every right operand.
LvalueFlag binarylevel(LvalueInfo& desc, OperandParser operand, const BinaryOperator* ops) {
    LvalueFlag flag = operand(desc);
    if (!matchoperator(ops)) return flag;
    if (flag) loadvalue(desc);
    LvalueInfo right = {};
    for (;;) {
        const BinaryOperator* op = matchoperator(ops);
        if (!op) return 0;
        srcpos = static_cast<int16>(srcpos + matchtext(op->text));
        emitpush();
        if (operand(right)) loadvalue(right);
        emitoperator(op->code, desc, right);
    }
}

/* multiply -> unary { ( "*" | "/" | "%" ) unary } */
LvalueFlag parsemultiply(LvalueInfo& desc) { return binarylevel(desc, parseunary, multiplyops); }

/* additive -> multiply { ( "+" | "-" ) multiply } */
LvalueFlag parseadditive(LvalueInfo& desc) { return binarylevel(desc, parsemultiply, additiveops); }

/* shift -> additive { ( ">>" | "<<" ) additive } */
LvalueFlag parseshift(LvalueInfo& desc) { return binarylevel(desc, parseadditive, shiftops); }

/* relation -> shift { ( "<=" | ">=" | "<" | ">" ) shift } */
LvalueFlag parserelation(LvalueInfo& desc) { return binarylevel(desc, parseshift, relationops); }

/* equality -> relation { ( "==" | "!=" ) relation } */
LvalueFlag parseequality(LvalueInfo& desc) { return binarylevel(desc, parserelation, equalityops); }

/* bitand -> equality { "&" equality } */
LvalueFlag parsebitand(LvalueInfo& desc) { return binarylevel(desc, parseequality, bitandops); }

/* bitxor -> bitand { "^" bitand } */
LvalueFlag parsebitxor(LvalueInfo& desc) { return binarylevel(desc, parsebitand, bitxorops); }

/* bitor -> bitxor { "|" bitxor } */
LvalueFlag parsebitor(LvalueInfo& desc) { return binarylevel(desc, parsebitxor, bitorops); }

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
