// The assembler on the lines kestrel writes, the directives, linking of files through
// DEF and REF, and the error reports.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assembler.h"
#include "lexer.h"
#include "testnames.h"

namespace {

// Binary mode keeps the line ends as they are. A fixture that cannot be opened gives an empty
// string here, and the failure shows up later in the checks on the image.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(TMS_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Joins the bytes high byte first; address + 1u is unsigned int, so it does not wrap at 16 bits.
uint16_t word(const tms::Image& image, uint16_t address) {
    return static_cast<uint16_t>(image.memory[address] << 8 | image.memory[address + 1u]);
}

// The tests stream messages(...).front() into ASSERT_TRUE, which evaluates it on failure alone, so
// a successful assembly never calls front() on an empty list.
std::vector<std::string> messages(const tms::Assembler& assembler) {
    std::vector<std::string> out;
    for (const tms::AsmError& e : assembler.errors()) out.push_back(tms::formaterror(e));
    return out;
}

// ---- line shapes ----

TEST(LineShapes, RemarkStartsAtABlankStarBlankAfterTheOperands) {
    struct Case {
        const char* line;
        const char* label;
        const char* mnemonic;
        const char* operands;
    };
    // A star opens a remark where a blank stands before it and a blank or the line's end after it.
    // So *R13 stays an operand, the quotes protect the star in 'a * b', and the lone star after
    // R1,R2 is dropped. Text in column one is the label, and blanks inside operands, as in $ + 6,
    // are kept.
    const Case cases[] = {
        {"       B       *R13                    *   Return From Subroutine", "", "B", "*R13"},
        {"       MOV     R8, *R14                *   Stack Push (Part 2)", "", "MOV", "R8, *R14"},
        {"       SZC     *R14+, R8", "", "SZC", "*R14+, R8"},
        {"       BL      R15                     *   Stack Push", "", "BL", "R15"},
        {"       JNE     $ + 6", "", "JNE", "$ + 6"},
        {"       LI R7,4", "", "LI", "R7,4"},
        {"       LI      R8, C$7+5               *   Immediate Value", "", "LI", "R8, C$7+5"},
        {"C$5    BYTE    104,105,0", "C$5", "BYTE", "104,105,0"},
        {"       DATA    C$12,-1", "", "DATA", "C$12,-1"},
        {"       DEF MAIN", "", "DEF", "MAIN"},
        {"       REF  POLL,TSCRN,EXIT,C$CALL", "", "REF", "POLL,TSCRN,EXIT,C$CALL"},
        {"MAIN", "MAIN", "", ""},
        {"MY#VAR BSS     1", "MY#VAR", "BSS", "1"},
        {"\tMOV\tR1,R2\t* tabs count as blanks", "", "MOV", "R1,R2"},
        {"       MOV  R1,R2 *", "", "MOV", "R1,R2"},
        {"       TEXT 'a * b'  * a quoted star is text", "", "TEXT", "'a * b'"},
    };
    for (const Case& c : cases) {
        tms::LineFields f = tms::splitline(c.line);
        EXPECT_TRUE(f.statement) << c.line;
        EXPECT_EQ(f.label, c.label) << c.line;
        EXPECT_EQ(f.mnemonic, c.mnemonic) << c.line;
        EXPECT_EQ(f.operands, c.operands) << c.line;
    }
}

// A star that comes first on the line makes a comment with or without a blank after it, so *int x;
// must not be read as a label, nor an indented star as a mnemonic.
TEST(LineShapes, CommentsRemarksAndEmptyLinesHoldNoStatement) {
    for (const char* line : {"", "       ", "* kestrel 0.1 - C subset compiler", "*int x;",
                             "                                       *   Get Address of Symbol to (Step 1)",
                             " ************************************ "})
        EXPECT_FALSE(tms::splitline(line).statement) << '"' << line << '"';
}

TEST(LineShapes, OperandsSplitAtCommasOutsideQuotesAndParentheses) {
    EXPECT_EQ(tms::splitoperands("R8, @X"), (std::vector<std::string>{"R8", "@X"}));
    EXPECT_EQ(tms::splitoperands("C$12,-1"), (std::vector<std::string>{"C$12", "-1"}));
    // The first comma is quoted and belongs to its operand; the second one splits, and the blanks
    // round it are dropped.
    EXPECT_EQ(tms::splitoperands("','  ,  @X(R1)"), (std::vector<std::string>{"','", "@X(R1)"}));
    // A blank field gives no operands, not one empty operand.
    EXPECT_TRUE(tms::splitoperands("   ").empty());
}

// ---- a whole file in kestrel's shapes ----

// The fixture's words, worked out by hand from the instruction formats and the layout:
// X >0100, C >0102, MY#VAR >0104, M >0106, C$1 >0108, T >010C, C$2 >0112, A >0116,
// MAIN >0120, C$7 >0192, C$12 >01B8, C$5 >01BE; stubs.s follows at >01C2.
const std::pair<uint16_t, uint16_t> kshapewords[] = {
    {0x0106, 0x0108}, {0x0108, 0x6869}, {0x010A, 0x0000}, {0x010C, 0x0112}, {0x010E, 0x0114},
    {0x0110, 0x0000}, {0x0112, 0x7800}, {0x0114, 0x7900}, {0x0116, 0x0001}, {0x0118, 0x0002},
    {0x011A, 0x0000}, {0x011C, 0x0000}, {0x011E, 0x0000},
    {0x0120, 0x022E}, {0x0122, 0xFFFC}, {0x0124, 0xC20E}, {0x0126, 0x05C8}, {0x0128, 0xC20E},
    {0x012A, 0x068F}, {0x012C, 0x064E}, {0x012E, 0xC788}, {0x0130, 0x0208}, {0x0132, 0x0001},
    {0x0134, 0xC808}, {0x0136, 0x0100}, {0x0138, 0x04C8}, {0x013A, 0xD6A0}, {0x013C, 0x0104},
    {0x013E, 0xD81A}, {0x0140, 0x0102}, {0x0142, 0x0748}, {0x0144, 0x1602}, {0x0146, 0x0460},
    {0x0148, 0x0192}, {0x014A, 0x0207}, {0x014C, 0x0004}, {0x014E, 0x39C8}, {0x0150, 0x0208},
    {0x0152, 0x01C3}, {0x0154, 0xD218}, {0x0156, 0x0988}, {0x0158, 0xC27E}, {0x015A, 0xD65A},
    {0x015C, 0x0207}, {0x015E, 0x0100}, {0x0160, 0xB807}, {0x0162, 0x0102}, {0x0164, 0x0207},
    {0x0166, 0xFF00}, {0x0168, 0xB607}, {0x016A, 0x05E0}, {0x016C, 0x0100}, {0x016E, 0x0658},
    {0x0170, 0x055E}, {0x0172, 0x423E}, {0x0174, 0xE23E}, {0x0176, 0x2A3E}, {0x0178, 0x3A3E},
    {0x017A, 0xC209}, {0x017C, 0x623E}, {0x017E, 0x0508}, {0x0180, 0x0818}, {0x0182, 0xA208},
    {0x0184, 0xA23E}, {0x0186, 0x6208}, {0x0188, 0x1302}, {0x018A, 0x0460}, {0x018C, 0x0192},
    {0x018E, 0x6208}, {0x0190, 0x1001}, {0x0192, 0xC20F}, {0x0194, 0x06A0}, {0x0196, 0x01C2},
    {0x0198, 0xC808}, {0x019A, 0x01C4}, {0x019C, 0x06A0}, {0x019E, 0x01C6}, {0x01A0, 0x069C},
    {0x01A2, 0x01C8}, {0x01A4, 0x05CE}, {0x01A6, 0x06A0}, {0x01A8, 0x01CA}, {0x01AA, 0x01B8},
    {0x01AC, 0x0061}, {0x01AE, 0x01B8}, {0x01B0, 0xFFFF}, {0x01B2, 0x0000}, {0x01B4, 0x0460},
    {0x01B6, 0x01B8}, {0x01B8, 0x022E}, {0x01BA, 0x0004}, {0x01BC, 0x045D}, {0x01BE, 0x6869},
    {0x01C0, 0x0000},
};

// The parameter is a fixture's file name. It is also the name given to addfile, which lookup needs
// to find that file's own labels.
class KestrelShapes : public testing::TestWithParam<const char*> {};

// The words can be traced by hand: >022E >FFFC at >0120 is AI R14,-4, and the JNE at >0144 is
// >1602, two words past the next instruction at >0146, so it goes to >014A.
TEST_P(KestrelShapes, AssembleToTheWordsOfTheInstructionFormats) {
    tms::Assembler assembler;
    assembler.addfile(GetParam(), fixture(GetParam()));
    // The order matters: stubs.s must come second to start at >01C2, where the BL at >0194 points.
    assembler.addfile("stubs.s", fixture("stubs.s"));
    ASSERT_TRUE(assembler.assemble()) << messages(assembler).front();
    const tms::Image& image = assembler.image();
    for (const auto& [address, expected] : kshapewords)
        EXPECT_EQ(word(image, address), expected) << "at " << std::hex << address;
    EXPECT_EQ(assembler.lookup(GetParam(), "X"), 0x0100);
    EXPECT_EQ(assembler.lookup(GetParam(), "MY#VAR"), 0x0104);
    EXPECT_EQ(assembler.lookup(GetParam(), "M"), 0x0106);
    // Both files define C$7. Labels belong to their file, so the same name has two addresses.
    EXPECT_EQ(assembler.lookup(GetParam(), "C$7"), 0x0192);
    EXPECT_EQ(assembler.lookup("stubs.s", "C$7"), 0x01CC);
    EXPECT_EQ(image.symbol("MAIN"), 0x0120);
    EXPECT_EQ(image.symbol("PUTS"), 0x01C8);
    EXPECT_EQ(image.end, 0x01CE);
}

INSTANTIATE_TEST_SUITE_P(BothRegisterForms, KestrelShapes, testing::Values("shapes-r.s", "shapes.s"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names hold letters, digits and underscores, so a file name
                             // with - or . cannot serve. Index 0 is shapes-r.s; a change in the
                             // order of Values needs a change here.
                             return info.index == 0 ? std::string("WithR") : std::string("WithoutR");
                         });

// ---- directives and layout ----

TEST(Directives, PlaceDataBytesTextAndSpace) {
    tms::Assembler assembler;
    // The layout starts at >0100. Three bytes end before >0103, W1 moves up to >0104 and fills
    // four words, the text takes >010C to >010F, and BSS 3 ends before >0113. EVEN moves on to
    // >0114, where the next DATA starts.
    assembler.addfile("t.s",
                      "B1     BYTE 1,-1,300\n"
                      "W1     DATA $,32768,-32768,>FFFF\n"  // DATA is placed at an even address
                      "T1     TEXT 'It''s'\n"
                      "       BSS  3\n"
                      "SIX    EQU  2*3\n"
                      "E1     EVEN\n"
                      "       DATA SIX,'AB'\n"
                      "L1\n"
                      "L2\n"
                      "       LI   R1,'A'\n"
                      "AFTER\n");
    ASSERT_TRUE(assembler.assemble()) << messages(assembler).front();
    const tms::Image& image = assembler.image();
    EXPECT_EQ(image.memory[0x100], 1);
    EXPECT_EQ(image.memory[0x101], 0xFF);
    EXPECT_EQ(image.memory[0x102], 300 & 0xFF);  // a byte keeps the low 8 bits
    EXPECT_EQ(assembler.lookup("t.s", "W1"), 0x0104);
    // $ is the statement's own address. Further down, 32768 and -32768 are the same 16 bits,
    // >8000.
    EXPECT_EQ(word(image, 0x0104), 0x0104);
    EXPECT_EQ(word(image, 0x0106), 0x8000);
    EXPECT_EQ(word(image, 0x0108), 0x8000);
    EXPECT_EQ(word(image, 0x010A), 0xFFFF);
    // A doubled quote stands for one, so four characters are stored.
    EXPECT_EQ(std::string(image.memory.begin() + 0x10C, image.memory.begin() + 0x110), "It's");
    EXPECT_EQ(assembler.lookup("t.s", "SIX"), 6);
    EXPECT_EQ(assembler.lookup("t.s", "E1"), 0x0114);  // after the BSS of 3 and EVEN
    EXPECT_EQ(word(image, 0x0114), 6);
    // Two characters fill the word from the left, 'A' >41 and 'B' >42; the single 'A' of the LI
    // goes to the low byte, >0041.
    EXPECT_EQ(word(image, 0x0116), 0x4142);
    EXPECT_EQ(assembler.lookup("t.s", "L1"), 0x0118);
    EXPECT_EQ(assembler.lookup("t.s", "L2"), 0x0118);
    EXPECT_EQ(word(image, 0x0118), 0x0201);
    EXPECT_EQ(word(image, 0x011A), 0x0041);
    EXPECT_EQ(assembler.lookup("t.s", "AFTER"), 0x011C);
}

TEST(Directives, InstructionsAndLabelsAloneGoToTheNextEvenAddress) {
    tms::Assembler assembler;
    assembler.addfile("t.s", "       BYTE 7\nHERE\n       CLR  R1\n");
    ASSERT_TRUE(assembler.assemble());
    // BYTE 7 leaves the next free address at >0101. The lone label moves up with the CLR after it;
    // otherwise it would name the padding byte and not the instruction.
    EXPECT_EQ(assembler.lookup("t.s", "HERE"), 0x0102);
    EXPECT_EQ(word(assembler.image(), 0x0102), 0x04C1);
}

TEST(Directives, EndStopsTheFile) {
    tms::Assembler assembler;
    // The line after END would be an unknown mnemonic if it were read. END takes no room, so the
    // image is the two bytes of CLR.
    assembler.addfile("t.s", "       CLR  R1\n       END\n   Symbol   RefersTo   Type\n");
    EXPECT_TRUE(assembler.assemble()) << messages(assembler).front();
    EXPECT_EQ(assembler.image().end, 0x0102);
}

// ---- files, DEF and REF ----

TEST(Linking, FilesFollowEachOtherFromAnEvenAddress) {
    tms::Assembler assembler;
    // In a.s the B takes >0100 to >0103, MSG is the byte at >0104, C$1 moves up to >0106 and the
    // last byte is at >0108. REF MAIN may come after the use of MAIN.
    assembler.addfile("a.s", "       DEF  START,MSG\nSTART  B    @MAIN\n       REF  MAIN\nMSG    BYTE 1\nC$1    DATA 1\n"
                             "       BYTE 2\n");
    // No file DEFs C$CALL or GETCHA: a REF that is never used is no error.
    assembler.addfile("b.s", "       REF  MSG,C$CALL,GETCHA\n       DEF  MAIN\nMAIN   LI   R1,MSG\nC$1    DATA C$1\n");
    ASSERT_TRUE(assembler.assemble()) << messages(assembler).front();
    const tms::Image& image = assembler.image();
    EXPECT_EQ(image.symbol("START"), 0x0100);
    EXPECT_EQ(image.symbol("MAIN"), 0x010A);  // a.s ends at >0109
    EXPECT_EQ(word(image, 0x0102), 0x010A);
    EXPECT_EQ(word(image, 0x010C), 0x0104);    // MSG through REF
    EXPECT_EQ(word(image, 0x010E), 0x010E);    // b.s's own C$1
    EXPECT_EQ(assembler.lookup("a.s", "C$1"), 0x0106);
    EXPECT_EQ(image.begin, 0x0100);
    EXPECT_EQ(image.end, 0x0110);
}

TEST(Linking, ALocalDefinitionWinsOverARefOfTheSameName) {
    tms::Assembler assembler;
    assembler.addfile("a.s", "       REF  PUTS\nPUTS   RT\n       B    @PUTS\n");
    ASSERT_TRUE(assembler.assemble()) << messages(assembler).front();
    // The B is at >0102, so its address word at >0104 must hold this file's PUTS, >0100. No file
    // DEFs PUTS, so the REF could not supply an address.
    EXPECT_EQ(word(assembler.image(), 0x0104), 0x0100);
}

TEST(Linking, RegisterNamesInRegisterFieldsAndAsSymbols) {
    tms::Assembler assembler;
    // A C global named r8 becomes the label R8: register fields still mean register 8.
    assembler.addfile("a.s", "R8     BSS  2\n       MOV  R8,@R8\n       SRL  R8,R8\n       LI   R8,R8\n");
    ASSERT_TRUE(assembler.assemble()) << messages(assembler).front();
    const tms::Image& image = assembler.image();
    EXPECT_EQ(word(image, 0x0102), 0xC808);
    EXPECT_EQ(word(image, 0x0104), 0x0100);
    // In the count field R8 means the number 8, not the label's >0100: >0900 with count 8 and
    // register 8 is >0988.
    EXPECT_EQ(word(image, 0x0106), 0x0988);
    // In an immediate field R8 is an ordinary symbol, so LI loads the label's address.
    EXPECT_EQ(word(image, 0x010A), 0x0100);
}

// ---- error reports ----

struct ErrorCase {
    const char* source;
    // One text per error, in the order reported. The whole list is compared, so a knock-on error
    // fails the case too, and it needs at least one entry because the case name is made from the
    // first.
    std::vector<std::string> expected;
};

// GoogleTest finds this through the namespace of ErrorCase and prints the source, not the raw
// bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.source; }

class Errors : public testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, NameFileLineAndText) {
    tms::Assembler assembler;
    assembler.addfile("t.s", GetParam().source);
    EXPECT_FALSE(assembler.assemble());
    EXPECT_EQ(messages(assembler), GetParam().expected);
}

// Each text is file, line, message and then the source line with its blanks. Jumps reach -128 to
// 127 words from the next instruction: JMP $ + 258 at >0100 aims at >0202, which is 128 words past
// >0102. JMP $ - 254 needs -256 bytes and passes; the jump after it, at >0102, needs -258.
const ErrorCase kerrors[] = {
    {"       MOV     @Y, R8\n", {"t.s:1: undefined symbol Y:        MOV     @Y, R8"}},
    {"X      BSS     2\nX      BSS     2\n", {"t.s:2: doubly defined symbol X: X      BSS     2"}},
    {"       MOV     16, R8\n", {"t.s:1: bad operand 16 (register expected):        MOV     16, R8"}},
    {"       MOV     @>10(R0), R8\n",
     {"t.s:1: bad operand @>10(R0) (R0 cannot index):        MOV     @>10(R0), R8"}},
    {"       MOV     R1, @\n", {"t.s:1: bad operand @ (missing value):        MOV     R1, @"}},
    {"       LI      R8, 1+\n", {"t.s:1: bad operand 1+ (bad expression):        LI      R8, 1+"}},
    {"       LI      R8, 70000\n", {"t.s:1: bad operand 70000 (value out of range):        LI      R8, 70000"}},
    {"       LI      R8\n", {"t.s:1: wrong number of operands for LI (2 expected):        LI      R8"}},
    {"       SRL     R8, 16\n", {"t.s:1: bad operand 16 (shift count 0 to 15 expected):        SRL     R8, 16"}},
    {"       MOVE    R1,R2\n", {"t.s:1: unknown mnemonic MOVE:        MOVE    R1,R2"}},
    {"1ABC   DATA 0\n", {"t.s:1: bad label 1ABC: 1ABC   DATA 0"}},
    {"       JMP     $ + 258\n",
     {"t.s:1: jump out of range (>0202 is 256 bytes from the next instruction):        JMP     $ + 258"}},
    {"       JMP     $ - 254\n       JMP     $ - 256\n",
     {"t.s:2: jump out of range (>0002 is -258 bytes from the next instruction):        JMP     $ - 256"}},
    {"       JEQ     $ + 3\n", {"t.s:1: jump to an odd address >0103:        JEQ     $ + 3"}},
    {"       REF  FOO,BAR\n       B    @FOO\n",
     {"t.s:2: undefined symbol FOO (REF'd, but no file DEFs it):        B    @FOO"}},
    {"       DEF  BAR\n", {"t.s:1: undefined symbol BAR:        DEF  BAR"}},
    {"       BSS  N\nN      EQU  2\n", {"t.s:1: N must be defined before this line:        BSS  N"}},
    // The assembly goes on after an error, and every error is reported in line order.
    {"       B    @NOWHERE\n       CLR  R1\nL      DATA 1\nL      DATA 2\n       MOV  R1\n",
     {"t.s:1: undefined symbol NOWHERE:        B    @NOWHERE", "t.s:4: doubly defined symbol L: L      DATA 2",
      "t.s:5: wrong number of operands for MOV (2 expected):        MOV  R1"}},
};
INSTANTIATE_TEST_SUITE_P(Reports, Errors, testing::ValuesIn(kerrors),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                             // substr(6) drops the "t.s:1:" in front, which counts on a one-digit
                             // line number.
                             return tmstest::casename(info.index, info.param.expected.front().substr(6));
                         });

// The parameterized cases run in the suite Reports/Errors, so this plain TEST can use the name
// Errors without their fixture.
TEST(Errors, AcrossFiles) {
    tms::Assembler assembler;
    assembler.addfile("a.s", "       DEF  S\nS      RT\n");
    assembler.addfile("b.s", "       DEF  S\nS      RT\n       B    @T\n");
    assembler.addfile("c.s", "T      RT\n       B    @S\n");
    EXPECT_FALSE(assembler.assemble());
    // The first DEF of S stands and the second is the error, so a.s gets no report. T is a label
    // of c.s, but it is not DEF'd there and so stays unknown to b.s. S is DEF'd, so the message
    // for c.s names the REF it lacks.
    EXPECT_EQ(messages(assembler),
              (std::vector<std::string>{
                  "b.s:1: doubly defined symbol S (also DEF'd in a.s):        DEF  S",
                  "b.s:3: undefined symbol T:        B    @T",
                  "c.s:2: undefined symbol S (DEF'd by another file, but not REF'd here):        B    @S"}));
}

}  // namespace
