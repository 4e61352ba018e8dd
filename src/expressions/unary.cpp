// The unary level, subscripts and calls, and the operands themselves.
//
// Every parse function here, as at the binary levels, fills its caller's LvalueInfo
// and returns an LvalueFlag (common/types.h): 1 while the described object is still
// to be fetched or stored into, 0 once its value has been computed.
#include "codegen/codegen.h"
#include "common/state.h"
#include "expressions/expressions.h"
#include "expressions/exprinternal.h"
#include "input/input.h"
#include "symbols/symbols.h"

namespace {

int16 unarydepth;   // parseunary invocations now active

/* "++" unary | "--" unary, the object stepped in memory and then loaded */
LvalueFlag prefixstep(LvalueInfo& desc, int16 increment) {
    if (parseunary(desc) == 0) {
        reporterror("Must use an LVALUE type here.");
        return 0;
    }
    emitprestep(increment, desc);
    return 0;
}

/* "-" unary | "~" unary */
LvalueFlag negation(LvalueInfo& desc, void (*emitop)()) {
    if (parseunary(desc)) loadvalue(desc);
    emitop();
    return 0;
}

/* "!" unary */
LvalueFlag logicalnot(LvalueInfo& desc) {
    if (parseunary(desc)) loadvalue(desc);
    emitlogicalnot();
    return 0;
}

/* "*" unary: an lvalue at the address just computed, of the type the value points to; else of
   its symbol's type; without either, a word */
LvalueFlag indirection(LvalueInfo& desc) {
    loadpointer(desc, parseunary(desc));
    int16 target = desc.pointee;
    desc.reftype = Int;
    desc.pointee = 0;
    if (target != 0) {
        desc.reftype = target;
    } else if (desc.sympos != 0) {
        desc.reftype = descentry(desc).type;
    }
    desc.indirect = 1;
    return 1;
}

/* "&" unary */
LvalueFlag addressof(LvalueInfo& desc) {
    if (parseunary(desc) == 0) {
        reporterror("Invalid address.");
        return 0;
    }
    if (desc.sympos == 0 && desc.indirect == 1) {
        desc.pointee = Int;   // the address of a word, already computed
        return 0;
    }
    const SymbolEntry& entry = descentry(desc);
    desc.pointee = entry.type;
    if (desc.reftype != 0) return 0;
    emitloadsymbol(entry.name);
    desc.reftype = entry.type;
    return 0;
}

/* postfix [ "++" | "--" ] */
LvalueFlag poststep(LvalueInfo& desc) {
    LvalueFlag flag = parsepostfix(desc);
    skipblanks();
    int16 increment;
    if (matchtext("++")) {
        increment = 1;
    } else if (matchtext("--")) {
        increment = 0;
    } else {
        return flag;
    }
    srcpos = static_cast<int16>(srcpos + 2);
    if (flag == 0) {
        reporterror("Must use an LVALUE type here.");
        return 0;
    }
    emitpoststep(increment, desc);
    return 0;
}

/* unary -> prefix unary | postfix [ "++" | "--" ] */
LvalueFlag unarylevel(LvalueInfo& desc) {
    if (accepttext("++")) return prefixstep(desc, 1);
    if (accepttext("--")) return prefixstep(desc, 0);
    if (accepttext("-")) return negation(desc, emitnegate);
    if (accepttext("~")) return negation(desc, emitcomplement);
    if (accepttext("!")) return logicalnot(desc);
    if (accepttext("*")) return indirection(desc);
    if (accepttext("&")) return addressof(desc);
    return poststep(desc);
}

/* subscript -> "[" expr "]" [ "[" expr "]" ], entered after the first "[" with the
   chain's flag. Sets flag: 1 for an element, 0 for a row of a two-dimensional array.
   Returns 0 when the chain has no symbol to subscript. */
int16 subscript(LvalueInfo& desc, const SymbolEntry* s, LvalueFlag& flag) {
    if (!s) {
        reporterror("Cannot use subscripts on this type.");
        skiptoken();
        needtoken("]");
        return 0;
    }
    if (holdsaddress(s->identity)) {
        // The pointer's value is the base address; a computed one is there already.
        if (flag) loadvalue(desc);
    } else if (!isarray(s->identity)) {
        reporterror("Cannot use subscripts on this type.");
    }
    emitpush();
    exprvalue();
    needtoken("]");
    skipblanks();
    bool second = matchtext("[") != 0;
    bool row = !second && s->size > 1;   // one index of a two-dimensional array
    if (second || row) emitrowindex(s->size);
    if (second) {
        srcpos++;
        emitpush();
        exprvalue();
        needtoken("]");
        emitaddpop();
    }
    int16 width = haswordelements(s->identity, s->type) ? Int : Char;
    emitindexaddress(width);
    desc.indirect = 0;
    if (row) {
        // The address of the row, pointing to its first element; not an lvalue.
        desc.reftype = width;
        desc.pointee = desc.reftype;
        flag = 0;
    } else if (haspointerelements(s->identity)) {
        desc.reftype = Int;
        desc.pointee = s->type;
        flag = 1;
    } else {
        desc.reftype = s->type;
        desc.pointee = 0;
        flag = 1;
    }
    return 1;
}

/* "(" exprlist ")": the items before the last are not fetched */
LvalueFlag parenthesised(LvalueInfo& desc) {
    LvalueFlag flag = expressionlist(desc, false);
    needtoken(")");
    return flag;
}

// A local name: its address is computed from the stack offset.
LvalueFlag localoperand(LvalueInfo& desc, int16 pos) {
    const SymbolEntry& entry = symbolentry(LocalTable, pos);
    desc.symtable = LocalTable;
    if (entry.identity == Label) {
        reporterror("Construct used out of context.");
        emitnovalue();
        return 0;
    }
    emitlocaladdress(entry);
    desc.sympos = pos;
    desc.reftype = entry.type;
    if (ispointerkind(entry.identity)) {
        desc.reftype = Int;   // the variable itself is a word
        // The name of an array of pointers points to words.
        desc.pointee = haspointerelements(entry.identity) ? int16(Int) : int16(entry.type);
    }
    // An array's address is its value, also for an array of pointers.
    if (entry.identity == Array) desc.pointee = entry.type;
    return isarray(entry.identity) ? 0 : 1;
}

// A global name other than a function: addressed by name when it is loaded or stored.
LvalueFlag globaloperand(LvalueInfo& desc, int16 pos) {
    const SymbolEntry& entry = symbolentry(GlobalTable, pos);
    desc.symtable = GlobalTable;
    desc.sympos = pos;
    desc.reftype = 0;
    // The name of an array of pointers points to words.
    int16 pointee = haspointerelements(entry.identity) ? int16(Int) : int16(entry.type);
    if (isarray(entry.identity)) {
        emitloadsymbol(entry.name);
        desc.pointee = pointee;
        desc.reftype = entry.type;
        return 0;
    }
    if (holdsaddress(entry.identity)) desc.pointee = pointee;
    return 1;
}

// A global function or an undeclared name. The name may be a macro whose text is a
// number; only the decimal reader can tell, and it never reads past this line.
LvalueFlag functionoperand(LvalueInfo& desc, const char* name, int16 start) {
    int16 after = srcpos;
    srcpos = start;
    int16 value = 0;
    if (readdecimal(value)) {
        emitloadconst(value);
        desc.sympos = 0;
        desc.reftype = 0;
        return 0;
    }
    srcpos = after;
    desc.symtable = GlobalTable;
    desc.sympos = declareglobal(name, Function, Int, 0, 1);
    desc.reftype = 0;
    if (desc.sympos == 0) emitnovalue();   // the table is full: the name stands for nothing
    return 0;
}

}  // namespace

void resetunarydepth() { unarydepth = 0; }

LvalueFlag parseunary(LvalueInfo& desc) {
    if (!enterlevel(unarydepth)) {
        depthoverflow();
        return 0;
    }
    LvalueFlag flag = unarylevel(desc);
    leavelevel(unarydepth);
    return flag;
}

/* postfix -> operand { "[" subscript | "(" call } */
LvalueFlag parsepostfix(LvalueInfo& desc) {
    LvalueFlag flag = parseoperand(desc);
    // The operand's symbol governs the whole chain, also after a call cleared sympos.
    const SymbolEntry* s = desc.sympos != 0 ? &descentry(desc) : nullptr;
    bool function = s && s->identity == Function;
    skipblanks();
    if (!matchtext("[") && !matchtext("(")) {
        if (function) {
            emitloadsymbol(s->name);   // a function name's value is its address
            return 0;
        }
        return flag;
    }
    for (;;) {
        skipblanks();
        if (matchtext("[")) {
            srcpos++;
            if (subscript(desc, s, flag) == 0) return 0;
        } else if (matchtext("(")) {
            srcpos++;
            if (function) {
                emitcall(s);
                function = false;   // a further call calls the value returned
            } else {
                // After '*' the callee's address is computed already, as in (*fp)(x).
                if (s && !(flag && desc.indirect == 1)) loadvalue(desc);
                emitcall(nullptr);
            }
            desc.sympos = 0;
            desc.pointee = 0;   // a call's value is an int, whatever the callee was
            desc.indirect = 0;
            flag = 0;
        } else {
            return flag;
        }
    }
}

/* operand -> "(" exprlist ")" | name | constant */
LvalueFlag parseoperand(LvalueInfo& desc) {
    skipblanks();
    if (matchtext("(")) {
        srcpos++;
        return parenthesised(desc);
    }
    int16 start = srcpos;
    desc.pointee = 0;
    desc.indirect = 0;
    char name[NAMESIZE];
    if (!readident(name)) {
        int16 value = 0;
        if (loadconstant(value)) {
            desc.sympos = 0;
            desc.reftype = 0;
            return 0;
        }
        reporterror("Invalid expression.");
        emitloadconst(0);
        skiptoken();
        return 0;
    }
    int16 pos = lookuplocal(name);
    if (pos != 0) return localoperand(desc, pos);
    pos = lookupglobal(name);
    if (pos != 0 && symbolentry(GlobalTable, pos).identity != Function) return globaloperand(desc, pos);
    return functionoperand(desc, name, start);
}

/* call -> [ expr { "," expr } ] ")", entered after the "(" */
void emitcall(const SymbolEntry* entry) {
    skipblanks();
    // A call of a computed address keeps it on the stack while the arguments are
    // evaluated: a call among them would replace a copy kept aside.
    if (!entry) emitpush();
    int16 bytes = 0;
    while (!matchtext(")")) {
        skipblanks();
        if (matchtext(";") || (currentchar() == 0 && eofflag)) break;
        exprvalue();
        emitpush();
        bytes = static_cast<int16>(bytes + 2);
        skipblanks();
        if (!matchtext(",")) break;
        srcpos++;
    }
    needtoken(")");
    if (entry) emitfunctioncall(entry->name, bytes);
    else emitindirectcall(bytes);
}
