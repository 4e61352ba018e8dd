// The symbol entries that declarations make: globals, arguments and locals,
// and when a local declaration is out of context.
#include <gtest/gtest.h>

#include <string>

#include "common/state.h"
#include "declarations/declarations.h"
#include "driver/driver.h"
#include "statements/control.h"
#include "statements/statements.h"
#include "support/harness.h"
#include "symbols/symbols.h"

namespace {

// The symbol-table fields a test expects. What offset and size mean depends on identity: a global
// array keeps its element count in offset, while a local or argument keeps its stack position
// there.
struct Expected {
    const char* name;
    int identity;
    int type;
    int offset;
    int size;
};

// Checks the fields with EXPECT, so one mismatch does not hide the others. The trace puts the
// symbol's name in each failure message.
void expectentry(const SymbolEntry& e, const Expected& want) {
    SCOPED_TRACE(want.name);
    EXPECT_STREQ(e.name, want.name);
    EXPECT_EQ(e.identity, want.identity);
    EXPECT_EQ(e.type, want.type);
    // Copies: the packed 16-bit fields cannot be bound to references.
    int offset = e.offset, size = e.size;
    EXPECT_EQ(offset, want.offset);
    EXPECT_EQ(size, want.size);
}

// Compiles source as a whole file would be, with the output thrown away.
void compile(const std::string& source) {
    // Starting from fresh state lets a test compile several sources in turn without one seeing the
    // symbols or error count of another. The tables and nerrors are left as compilation ended, for
    // the caller to inspect.
    freshstate();
    captureoutput();
    usesource(source);
    compiletoplevel();
    capturedoutput();
}

void expectglobal(const Expected& want) {
    int16 slot = lookupglobal(want.name);
    // Slot 0 means not found. ASSERT returns from this helper only, so the calling test goes on
    // with its later checks.
    ASSERT_NE(slot, 0) << want.name;
    expectentry(globaltab[slot], want);
}

void expectlocal(const Expected& want) {
    int16 position = lookuplocal(want.name);
    ASSERT_NE(position, 0) << want.name;
    expectentry(localtab[position], want);
}

// One source text, one entry to look up after compiling it, and the exact number of errors
// reported.
struct GlobalCase {
    const char* source;
    Expected entry;
    int errors;
};

// For arrays, offset is the total element count and size the last dimension: m[3][4] gives 12 and
// 4. One-dimensional arrays have size 1, and an unsized one has offset 0. A missing second
// dimension counts as 1 and a negative one loses its sign, each with one error. The count wraps at
// 16 bits: 200 * 200 = 40000 is stored as 40000 - 65536 = -25536.
const GlobalCase globalcases[] = {
    {"extern int count;", {"count", Variable, Int, 1, 0}, 0},
    {"extern char buf[];", {"buf", Array, Char, 0, 1}, 0},
    {"extern int f();", {"f", Function, Int, 3, 0}, 0},
    {"int a, *p;", {"a", Variable, Int, 1, 0}, 0},
    {"int a, *p;", {"p", Pointer, Int, 0, 0}, 0},
    {"char c;", {"c", Variable, Char, 1, 0}, 0},
    {"int f();", {"f", Function, Int, 3, 0}, 0},
    {"extern x;", {"x", Variable, Int, 1, 0}, 0},
    {"int m[3][4];", {"m", Array, Int, 12, 4}, 0},
    {"int m[3][];", {"m", Array, Int, 3, 1}, 1},
    {"int w[-2];", {"w", Array, Int, 2, 1}, 1},
    {"int z[0];", {"z", Pointer, Int, 0, 1}, 0},
    {"int (*f)();", {"f", Function, Int, 3, 0}, 0},
    {"int *g();", {"g", Function, Int, 3, 0}, 0},
    {"int (*q);", {"q", Pointer, Int, 0, 0}, 0},
    {"int *r[2][3];", {"r", Ptrar1, Int, 6, 3}, 0},
    {"char *v[];", {"v", Ptrar2, Char, 0, 1}, 0},
    {"extern char *e[];", {"e", Ptrar1, Char, 0, 1}, 0},
    {"char s[] = \"hi\";", {"s", Array, Char, 0, 1}, 0},
    {"char *t[3] = {\"x\", \"y\"};", {"t", Ptrar1, Char, 3, 1}, 0},
    {"int big[200][200];", {"big", Array, Int, -25536, 200}, 0},
    {"int\n a,\n b\n ;", {"b", Variable, Int, 1, 0}, 0},
};

}  // namespace

TEST(GlobalDeclaration, EntriesOfEachDeclaratorForm) {
    for (const GlobalCase& c : globalcases) {
        SCOPED_TRACE(c.source);
        compile(std::string(c.source) + "\n");
        expectglobal(c.entry);
        EXPECT_EQ(nerrors, c.errors);
    }
}

// The first declaration wins: the second reports one error and neither changes the entry nor adds
// another.
TEST(GlobalDeclaration, SecondDeclarationLeavesTheEntry) {
    compile("int x;\nchar x[4];\n");
    expectglobal({"x", Variable, Int, 1, 0});
    EXPECT_EQ(nglobals, 1);
    EXPECT_EQ(nerrors, 1);
}

TEST(GlobalDeclaration, EmptyListIsAccepted) {
    compile("int ;\nchar ;\n");
    EXPECT_EQ(nglobals, 0);
    EXPECT_EQ(nerrors, 0);
}

TEST(GlobalDeclaration, EntryListEntersNoSymbol) {
    compile("entry main, f;\n");
    EXPECT_EQ(lookupglobal("main"), 0);
    EXPECT_EQ(nglobals, 0);
}

// Each argument takes one two-byte word, so argument i of n, counted from 0, lies at 2 * (n - i).
// Arrays become pointers that keep their last dimension in size, as g[][5] does with 5.
TEST(FunctionDefinition, ArgumentEntriesOfEachDeclaratorForm) {
    // Eight arguments: the first at offset 16, the last at 2.
    compile("f(a, b, c, d, e, g, h, k)\n"
            "int a; int *b; char (*c); int d[]; char *e[];\n"
            "int g[][5]; char h[4][0]; char k;\n"
            "{ }\n");
    expectlocal({"a", Variable, Int, 16, 0});
    expectlocal({"b", Pointer, Int, 14, 0});
    expectlocal({"c", Pointer, Char, 12, 0});
    expectlocal({"d", Pointer, Int, 10, 1});
    expectlocal({"e", Ptrar2, Char, 8, 1});
    expectlocal({"g", Pointer, Int, 6, 5});
    expectlocal({"h", Pointer, Char, 4, 1});   // the zero second dimension is reported
    expectlocal({"k", Variable, Int, 2, 0});   // a char scalar argument is a word
    EXPECT_EQ(nerrors, 1);
    EXPECT_EQ(maxlocals, 8);
    expectglobal({"f", Function, Int, 3, 1});
}

TEST(FunctionDefinition, WorkedExampleArgumentsAndLocals) {
    compile("f(a, b, c)\nint a; char *b; int c[];\n{\nint i; char buf[5];\n}\n");
    expectlocal({"a", Variable, Int, 6, 0});
    expectlocal({"b", Pointer, Char, 4, 0});
    expectlocal({"c", Pointer, Int, 2, 1});
    // The block's locals are out of scope now but keep their bytes after the arguments.
    expectentry(localtab[4], {"i", Variable, Int, -2, 0});
    // The three arguments fill slots 1 to 3, so the locals are read by index from 4. The five
    // bytes of buf are rounded up to six, which puts it at -2 - 6 = -8.
    expectentry(localtab[5], {"buf", Array, Char, -8, 1});
}

// The header alone enters each name as a Label of type Unk with its offset already set; a later
// declaration fills in the real identity and type.
TEST(FunctionDefinition, UndeclaredArgumentKeepsItsHeaderEntry) {
    compile("f(a, b)\nint a;\n{ }\n");
    expectlocal({"a", Variable, Int, 4, 0});
    expectlocal({"b", Label, Unk, 2, 1});
    EXPECT_EQ(nerrors, 1);   // "Missing arguments."
}

TEST(FunctionDefinition, VoidDeclaresNoArguments) {
    compile("f(void) { }\nvoid g() { }\n");
    EXPECT_EQ(nerrors, 0);
    EXPECT_EQ(maxlocals, 0);
    expectglobal({"g", Function, Int, 3, 1});
}

// A call alone enters the function with offset 0, and the definition then raises it to 3 in the
// same entry.
TEST(FunctionDefinition, CalledBeforeDefinitionGetsOffsetThree) {
    compile("main() { g(); }\n");
    expectglobal({"g", Function, Int, 0, 1});
    compile("main() { g(); }\ng() { }\n");
    expectglobal({"g", Function, Int, 3, 1});
    EXPECT_EQ(nerrors, 0);
}

namespace {

// Runs localdeclaration on one line, as parsestatement does after the keyword;
// the ";" keeps it from reading on to the end of the input.
void declarelocals(int16 type, const char* text) {
    captureoutput();
    usesource(std::string(text) + ";\n");
    localdeclaration(type);
    capturedoutput();
}

}  // namespace

TEST(LocalDeclaration, EntriesSizesAndOffsets) {
    freshstate();
    resetlocals();
    blockalloc = 0;
    // Every item takes an even number of bytes: a and b take 2 each, c takes 6, d 12, e 8, and the
    // unsized f and g one pointer of 2 each, 34 in total.
    declarelocals(Int, "a, *b, c[3], d[2][3], *e[4], f[], *g[]");
    expectlocal({"a", Variable, Int, -2, 0});
    expectlocal({"b", Pointer, Int, -4, 0});
    expectlocal({"c", Array, Int, -10, 1});
    expectlocal({"d", Array, Int, -22, 3});
    expectlocal({"e", Ptrar1, Int, -30, 1});
    expectlocal({"f", Pointer, Int, -32, 0});
    expectlocal({"g", Ptrar2, Int, -34, 0});
    EXPECT_EQ(blockalloc, 34);
    // Continues from 34: s[5] is rounded up to 6, a lone char takes 2, and u and w take 6 each,
    // ending at 54.
    declarelocals(Char, "s[5], t, *u[3], w[2][3]");
    expectlocal({"s", Array, Char, -40, 1});
    expectlocal({"t", Variable, Char, -42, 0});
    expectlocal({"u", Ptrar1, Char, -48, 1});
    expectlocal({"w", Array, Char, -54, 3});
    EXPECT_EQ(blockalloc, 54);
    EXPECT_EQ(nlocals, 11);
    EXPECT_EQ(nerrors, 0);
}

TEST(LocalDeclaration, OffsetsLieBelowTheCurrentStackOffset) {
    freshstate();
    resetlocals();
    stackoff = -6;
    blockalloc = 0;
    // Offsets count down from stackoff: x is at -6 - 2 = -8, and the four bytes of y put it at
    // -12.
    declarelocals(Int, "x, y[2]");
    expectlocal({"x", Variable, Int, -8, 0});
    expectlocal({"y", Array, Int, -12, 1});
}

TEST(LocalDeclaration, DuplicateNameStillTakesItsSpace) {
    freshstate();
    resetlocals();
    blockalloc = 0;
    declarelocals(Char, "c, c[9]");
    expectlocal({"c", Variable, Char, -2, 0});
    // The first c takes 2 bytes and the rejected c[9] still takes 9 rounded up to 10, so
    // blockalloc is 12 although only one local is entered.
    EXPECT_EQ(blockalloc, 12);
    EXPECT_EQ(nlocals, 1);
    EXPECT_EQ(nerrors, 1);
}

// Being in a switch, having used goto, and a negative blockalloc each cause one error when set
// alone; a positive blockalloc does not.
TEST(LocalDeclaration, RefusedContextsAreReportedButDeclared) {
    struct Context {
        int16 inswitch, gotoused, blockalloc;
        int16 reported;
    };
    const Context contexts[] = {
        {0, 0, 0, 0}, {0, 0, 4, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, -1, 1},
    };
    for (const Context& c : contexts) {
        SCOPED_TRACE(testing::Message() << c.inswitch << c.gotoused << c.blockalloc);
        freshstate();
        resetlocals();
        // Set after the resets, so that these cannot overwrite the context under test.
        inswitch = c.inswitch;
        gotoused = c.gotoused;
        blockalloc = c.blockalloc;
        declarelocals(Int, "n");
        EXPECT_EQ(nerrors, c.reported);
        // The offset follows from the starting blockalloc even when an error was reported: 4 gives
        // -6, and -1 gives -1.
        expectlocal({"n", Variable, Int, int16(-(c.blockalloc + 2)), 0});
    }
}
