// The shapes of assembler source lines and their operands.
//
// A line is empty, a comment ("*" in column 1, or blanks and a remark), or a statement:
// an optional label from column 1, a mnemonic, and an operand field. Operands may hold
// blanks after commas and around operators ("R8, R8", "$ + 6"); a remark starts at a
// blank followed by "*" and a blank (or the end of the line), so "*R14+" stays an operand.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tms {

// A fault in the text of one line; the assembler reports it with the line.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LineFields {
    bool statement = false;  // false: nothing to assemble on this line
    std::string label;       // empty when column 1 is blank
    std::string mnemonic;    // as written
    std::string operands;    // the operand field without its remark, trimmed
};

// Splits a line into its fields; throws LineError for a malformed label.
LineFields splitline(std::string_view text);

// The comma-separated operands of an operand field, each trimmed. Commas inside quotes
// and parentheses do not split. An empty field gives no operands.
std::vector<std::string> splitoperands(std::string_view field);

bool issymbolchar(char c);
// A label or symbol name: symbol characters, not starting with a digit, not "$" alone.
bool validsymbol(std::string_view name);
bool isblank(char c);
std::string_view trim(std::string_view s);
std::string uppercase(std::string_view s);

// An expression: terms combined left to right with + - * / (no precedence), each term
// a decimal number, a ">" hexadecimal number, a character constant, "$" (the address of
// the statement) or a symbol, optionally preceded by a sign.
struct Term {
    enum class Kind { Number, Symbol, Here };
    char op = '+';         // how the term joins the value so far
    bool negate = false;   // a "-" sign in front of the term
    Kind kind = Kind::Number;
    uint16_t value = 0;    // Number
    std::string name;      // Symbol
};

struct Expr {
    std::vector<Term> terms;
    std::string text;  // as written, for messages
};

// Parses a whole text as one expression; throws LineError when it is not one.
Expr parseexpr(std::string_view text);

// A general (source or destination) operand: the T field and its register and address.
struct Operand {
    enum class Mode { Register, Indirect, Symbolic, AutoIncrement };  // T = 0, 1, 2, 3
    Mode mode = Mode::Register;
    bool indexed = false;  // Symbolic with "(Rn)"
    Expr reg;              // the register field (Register, Indirect, AutoIncrement, indexed)
    Expr address;          // Symbolic: the address word
    bool extraword() const { return mode == Mode::Symbolic; }
};

Operand parseoperand(std::string_view text);

// The characters of a TEXT operand: 'text' with '' for a quote inside.
std::string parsestring(std::string_view text);

}  // namespace tms
