// Storage of defined globals: the label, the initial values collected in the
// literal pool, and reserved space for whatever the initialiser left over.
#include "codegen/codegen.h"
#include "common/state.h"
#include "declarations/declarations.h"
#include "expressions/expressions.h"
#include "input/input.h"

namespace {

// initialiser -> value | "{" value { "," value } "}"
int16 initialiser(int16 identity, int16 type, int16& count) {
    if (!accepttext("{")) return initvalue(type, identity, count);
    int16 result;
    do {
        result = initvalue(type, identity, count);
    } while (accepttext(",") && count != 0);
    needtoken("}");
    return result;
}

}  // namespace

/* defined -> name [ "=" initialiser ] */
int16 defineglobal(int16 identity, int16 type, int16 count) {
    litcount = 0;
    const bool unsized = count == 0;
    if (unsized) count = -1;
    // 32768 elements or more read as a negative count; they still need their storage.
    const bool large = count < -1 || (count == -1 && !unsized);
    writename(namebuf);
    int16 stringrefs = 0;
    if (accepttext("=")) {
        endline();
        poollabel = newlabel();
        stringrefs = initialiser(identity, type, count);
    }
    int16 size = type;
    if (unsized && count == -1) {
        // Nothing to size it by: it becomes a pointer that starts as 0.
        size = 2;
        appendlit(2, 0);
        identity = identity == Ptrar1 ? Ptrar2 : Pointer;
    }
    const bool remains = count > 0 || (large && count != 0);
    if (ispointerkind(identity) && remains) emitbss(int16(2 * count));
    if (stringrefs == 1) emitlabel(poollabel);
    writepool(size);
    if (!ispointerkind(identity) && remains) emitbss(int16(type * count));
    return identity;
}

/* value -> string | hex | decimal | charconst */
int16 initvalue(int16 size, int16 identity, int16& remaining) {
    int16 value = 0;
    if (readstring(value)) {
        if (identity == Variable || size != 1) reporterror("Must be pointer or array type.");
        if (ispointerkind(identity)) {
            remaining = int16(remaining - 1);
            emitstringref(poollabel, value);
            return 1;
        }
        remaining = int16(remaining - (litcount - value));
        return 0;
    }
    if (readhex(value) || readdecimal(value) || readcharconst(value)) {
        if (ispointerkind(identity)) reporterror("Cannot use a pointer type.");
        remaining = int16(remaining - 1);
        appendlit(size, value);
        return 0;
    }
    reporterror("Must be a constant value.");
    return 0;
}
