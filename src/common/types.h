// Record types and codes shared by every subsystem.
#pragma once

#include <cstdint>

typedef int16_t int16;   // every counter, offset, position and flag of the compiler

// Identity codes of a SymbolEntry: what a name stands for.
//   Label     a statement label; also an argument named in a function's header whose
//             declaration has not been read yet
//   Variable  one char or int object
//   Array     char or int objects one after another: the name is the address of the first
//   Function  a function: the name is its address
//   Pointer   a variable holding the address of char or int objects; also a local or an
//             argument declared with empty brackets, and a global declared so without
//             an initialiser
//   Ptrar1    an array of pointers with a dimension: the name is the address of the first
//   Ptrar2    a variable holding the address of pointers: a local or an argument declared
//             with a star and empty brackets, and a global array of pointers declared so
//             without an initialiser
enum : uint8_t { Label = 0, Variable = 1, Array = 2, Function = 3, Pointer = 4, Ptrar1 = 5, Ptrar2 = 6 };

// The name is the address of its first element.
inline bool isarray(int identity) { return identity == Array || identity == Ptrar1; }
// The name is a variable whose value is the address of its elements.
inline bool holdsaddress(int identity) { return identity == Pointer || identity == Ptrar2; }
// The elements are pointers.
inline bool haspointerelements(int identity) { return identity == Ptrar1 || identity == Ptrar2; }
// A pointer or pointers: every object of the name is a word, whatever its type.
inline bool ispointerkind(int identity) { return identity == Pointer || haspointerelements(identity); }

// Type codes of a SymbolEntry (also the width of an object in bytes).
enum : uint8_t { Unk = 0, Char = 1, Int = 2 };

// The elements reached through the name are words: ints, or pointers.
inline bool haswordelements(int identity, int type) { return type == Int || haspointerelements(identity); }

// Tables named by LvalueInfo::symtable.
enum : int16 { NoTable = 0, GlobalTable = 1, LocalTable = 2 };

// Storage classes of a global declaration list.
enum : int16 { Defined = 1, External = 2 };

#pragma pack(push, 1)
struct SymbolEntry {
    char name[7];       // at most 6 characters and a zero byte; empty name = empty entry
    uint8_t identity;
    uint8_t type;
    int16 offset;
    int16 size;
};
#pragma pack(pop)
static_assert(sizeof(SymbolEntry) == 13, "SymbolEntry is a packed 13-byte record");

// What every level of the expression parser returns beside its descriptor:
// 1 when the described object is still to be fetched (loadvalue) or stored into,
// 0 when the value of the expression has been computed.
typedef int16 LvalueFlag;

// The descriptor of the expression parsed last, filled by the expression levels for
// their callers and turned into code by loadvalue and storevalue (codegen.h). With
// the flag returned beside it, it is in one of these states:
//
//   flag  sympos  reftype  indirect  the expression is
//   1     slot    0        0         a named global object: fetched and stored by name
//   1     pos     width    any       an object whose address has been computed (a local,
//                                    an element, '*' of a named pointer): fetched and
//                                    stored through that address
//   1     0       width    1         '*' of a value that names no symbol (a constant, a
//                                    call, a chain): fetched through the address
//   1     0       width    0         an element of a call's value (fp()[i]): the fetch
//                                    writes nothing and leaves the address
//   0     any     any      any       a computed value; the words still describe the
//                                    operand it began with (a binary level keeps its
//                                    first one, whose pointee the levels below read)
//
// width is the type code of the object: Char, a byte, or Int, a word. pointee is the
// type of what the value points to when it is an address (a pointer, an array, '&'),
// else 0. symtable names the table that sympos is a position of.
struct LvalueInfo {
    int16 sympos;     // position in the table named by symtable; 0 = no symbol
    int16 reftype;    // 0, or the width of the object whose address has been computed
    int16 pointee;    // type pointed to when the value is an address, else 0
    int16 symtable;   // NoTable, GlobalTable or LocalTable
    int16 indirect;   // 1 after '*': the object's address is the value read before it
};
