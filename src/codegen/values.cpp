// The values of the expression levels: the fetch and store of a described object,
// and the code of each binary operator with its pointer scaling and its choice
// between the signed and the unsigned comparison. The parsers say what they have
// recognised; what code it takes is decided here.
#include "codegen/codegen.h"
#include "common/state.h"
#include "common/types.h"
#include "symbols/symbols.h"

namespace {

// A binary run-time routine removes its left operand from the stack.
void callbinary(const char* name) {
    emitcallruntime(name);
    stackoff = static_cast<int16>(stackoff + 2);
}

// A comparison of addresses is unsigned.
void emitcompare(const LvalueInfo& left, const LvalueInfo& right, const char* name,
                 const char* unsignedname) {
    callbinary(left.pointee != 0 || right.pointee != 0 ? unsignedname : name);
}

}  // namespace

// Only Int pointers are scaled: the offset added to one, and the difference of two.
void emitoperator(OperatorCode code, LvalueInfo& left, const LvalueInfo& right) {
    switch (code) {
    case OpOr: emitor(); break;
    case OpXor: emitxor(); break;
    case OpAnd: emitand(); break;
    case OpEq: callbinary("EQ"); break;
    case OpNe: callbinary("NE"); break;
    case OpLe: emitcompare(left, right, "LE", "ULE"); break;
    case OpGe: emitcompare(left, right, "GE", "UGE"); break;
    case OpLt: emitcompare(left, right, "LT", "ULT"); break;
    case OpGt: emitcompare(left, right, "GT", "UGT"); break;
    case OpAsr: callbinary("ASR"); break;
    case OpAsl: callbinary("ASL"); break;
    case OpAdd:
        if (left.pointee == Int) emitdouble();
        emitaddpop();
        break;
    case OpSub:
        if (left.pointee == Int && right.pointee != Int) emitdouble();
        emitsubtract();
        if (left.pointee == Int && right.pointee == Int) emithalve();
        // The difference of two pointers is a count: what follows must not scale it again.
        if (left.pointee != 0 && right.pointee != 0) left.pointee = 0;
        break;
    case OpMul: emitmultiply(); break;
    case OpDiv: callbinary("DIV"); break;
    case OpRem: callbinary("REM"); break;
    }
}

// A dereference that names no symbol has its address in R8 and is read through it.
void loadvalue(LvalueInfo& desc) {
    if (desc.sympos == 0) {
        if (desc.reftype != 0 && desc.indirect == 1) emitloadindirect(desc.reftype);
    } else if (desc.reftype != 0) {
        emitloadindirect(desc.reftype);
    } else {
        emitloadglobal(descentry(desc));
    }
}

void storevalue(LvalueInfo& desc) {
    if (desc.reftype != 0) {
        emitstoreindirect(desc.reftype);
    } else {
        emitstoreglobal(descentry(desc));
    }
}

void savetarget(const LvalueInfo& desc) {
    if (desc.reftype != 0) emitpush();
}

// needtest is 0 also when the fetch writes nothing (an element of a call's value).
void emitprestep(int16 increment, LvalueInfo& desc) {
    emitstep(increment, desc);
    loadvalue(desc);
    needtest = 0;
}

// As after its fetch, a test of the address writes no ABS, whatever computed it.
void loadpointer(LvalueInfo& desc, LvalueFlag unloaded) {
    if (unloaded) loadvalue(desc);
    needtest = 0;
}

void emitindexaddress(int16 width) {
    if (width == Int) emitdouble();
    emitaddpop();
}
