// Record types and codes shared by every subsystem.
#pragma once

#include <cstdint>

typedef int16_t int16;   // every counter, offset, position and flag of the compiler

// Identity codes of a SymbolEntry.
enum : uint8_t { Label = 0, Variable = 1, Array = 2, Function = 3, Pointer = 4, Ptrar1 = 5, Ptrar2 = 6 };

// Type codes of a SymbolEntry (also the width of an object in bytes).
enum : uint8_t { Unk = 0, Char = 1, Int = 2 };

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

struct LoopFrame {
    int16 stackoffset;
    int16 continuelabel;  // 0 in the frame of a switch
    int16 exitlabel;
};

struct CaseEntry {
    int16 label;
    int16 value;
};

// Describes the expression parsed last; passed between the expression levels.
struct LvalueInfo {
    int16 sympos;     // position in the table named by symtable; 0 = no symbol
    int16 reftype;    // 0, or the type of the object whose address is in R8
    int16 pointee;    // type pointed to when the value is an address, else 0
    int16 symtable;   // NoTable, GlobalTable or LocalTable
    int16 indirect;   // 1 after '*': the object's address is the value read before it
};
