/*
 * Cuts assembler source text into pieces and turns operand text into structures the rest of the
 * assembler can evaluate. A line goes through splitline, its operand field through splitoperands,
 * and a single operand through parseoperand or parsestring; the expressions inside an operand go
 * through ExprParser. Symbols and "$" stay as names or kinds in the terms, so nothing here needs
 * an address or a symbol table. Malformed text is reported by throwing LineError, and no state is
 * kept between calls.
 */
#include "lexer.h"

#include <cctype>

namespace tms {

// Carriage return counts as a blank, so a line read from a file with CRLF endings loses its "\r"
// in trimming.
bool isblank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool issymbolchar(char c) {
    // The cast matters: std::isalnum is undefined for a negative char, which a byte above 0x7F can
    // be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '#' || c == '_';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isblank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isblank(s.back())) s.remove_suffix(1);
    return s;
}

std::string uppercase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

namespace {

bool isdigit(char c) { return c >= '0' && c <= '9'; }

// Where the remark of an operand field begins: the first blank that is followed by "*"
// and then a blank or the end, outside quotes; the field's length when there is none.
size_t remarkstart(std::string_view field) {
    bool quoted = false;
    for (size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        // A doubled quote toggles twice and so leaves the state as it was, which is why '' needs
        // no case of its own.
        if (c == '\'') quoted = !quoted;
        if (quoted || !isblank(c)) continue;
        size_t j = i;
        while (j < field.size() && isblank(field[j])) ++j;
        // In "R1, *R14+" the "*" is followed by "R", so the scan goes on; in "R1  * note" the
        // result is 2, the first blank of the run.
        if (j < field.size() && field[j] == '*' && (j + 1 == field.size() || isblank(field[j + 1])))
            return i;
    }
    return field.size();
}

}  // namespace

bool validsymbol(std::string_view name) {
    if (name.empty() || isdigit(name[0]) || name == "$") return false;
    for (char c : name)
        if (!issymbolchar(c)) return false;
    return true;
}

LineFields splitline(std::string_view text) {
    LineFields fields;
    if (text.empty() || text[0] == '*') return fields;
    size_t pos = 0;
    while (pos < text.size() && !isblank(text[pos])) ++pos;
    fields.label = std::string(text.substr(0, pos));
    if (!fields.label.empty() && !validsymbol(fields.label))
        throw LineError("bad label " + fields.label);
    while (pos < text.size() && isblank(text[pos])) ++pos;
    // After the label any "*" opens a remark, with or without a blank behind it; the label found
    // before it still counts.
    if (pos < text.size() && text[pos] != '*') {
        size_t end = pos;
        while (end < text.size() && !isblank(text[end])) ++end;
        fields.mnemonic = std::string(text.substr(pos, end - pos));
        std::string_view rest = trim(text.substr(end));
        fields.operands = std::string(trim(rest.substr(0, remarkstart(rest))));
    }
    // A label alone on its line is a statement too, with an empty mnemonic.
    fields.statement = !fields.label.empty() || !fields.mnemonic.empty();
    return fields;
}

std::vector<std::string> splitoperands(std::string_view field) {
    std::vector<std::string> out;
    field = trim(field);
    if (field.empty()) return out;
    bool quoted = false;
    int depth = 0;
    size_t start = 0;
    // Runs one step past the end, where a made-up comma closes the last operand. "R1," therefore
    // gives "R1" and an empty string, which parseoperand rejects as missing.
    for (size_t i = 0; i <= field.size(); ++i) {
        char c = i < field.size() ? field[i] : ',';
        if (c == '\'' && i < field.size()) quoted = !quoted;
        if (quoted) continue;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // The end of the field splits at any depth, so an operand with an unclosed parenthesis is
        // still handed on and can be refused when it is parsed.
        if (c == ',' && (depth == 0 || i == field.size())) {
            out.emplace_back(trim(field.substr(start, i - start)));
            start = i + 1;
        }
    }
    return out;
}

namespace {

class ExprParser {
public:
    explicit ExprParser(std::string_view text) : text_(text) {}

    Expr parse() {
        Expr expr;
        expr.text = std::string(trim(text_));
        if (expr.text.empty()) throw LineError("missing value");
        // The first term joins an implied zero with "+", so every term carries an operator and
        // evaluation needs no special first case.
        char op = '+';
        for (;;) {
            Term term = parseterm();
            term.op = op;
            expr.terms.push_back(term);
            skipblanks();
            // Only reached after a complete term. With "A+" the loop goes round again and
            // parseterm throws on finding no text.
            if (pos_ == text_.size()) break;
            op = text_[pos_];
            if (op != '+' && op != '-' && op != '*' && op != '/')
                throw LineError("bad expression");
            ++pos_;
        }
        return expr;
    }

private:
    void skipblanks() {
        while (pos_ < text_.size() && isblank(text_[pos_])) ++pos_;
    }

    Term parseterm() {
        Term term;
        skipblanks();
        while (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) {
            // Each "-" flips the sign, so "--5" is 5. In "8 - -3" the first "-" becomes the
            // operator and the second sets negate.
            if (text_[pos_] == '-') term.negate = !term.negate;
            ++pos_;
            skipblanks();
        }
        if (pos_ == text_.size()) throw LineError("bad expression");
        char c = text_[pos_];
        if (c == '>') {
            ++pos_;
            term.value = static_cast<uint16_t>(number(16));
        } else if (isdigit(c)) {
            term.value = static_cast<uint16_t>(number(10));
        } else if (c == '\'') {
            term.value = charconstant();
        } else if (issymbolchar(c)) {
            size_t start = pos_;
            while (pos_ < text_.size() && issymbolchar(text_[pos_])) ++pos_;
            term.name = std::string(text_.substr(start, pos_ - start));
            // Only "$" by itself means the current address; "$A" is an ordinary symbol.
            term.kind = term.name == "$" ? Term::Kind::Here : Term::Kind::Symbol;
        } else {
            throw LineError("bad expression");
        }
        return term;
    }

    long number(int base) {
        size_t start = pos_;
        long value = 0;
        // Scans hex digits in either base. For decimal "12AB" the loop breaks at "A", and the
        // check after it finds a symbol character and reports a bad number.
        while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) {
            char c = text_[pos_];
            int digit = isdigit(c) ? c - '0' : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
            if (digit >= base) break;
            value = value * base + digit;
            // Checked at each digit, so value never passes 0xFFFF * 16 + 15 and cannot overflow a
            // long however many digits follow. It also makes the callers' casts to uint16_t
            // lossless.
            if (value > 0xFFFF) throw LineError("value out of range");
            ++pos_;
        }
        if (pos_ == start || (pos_ < text_.size() && issymbolchar(text_[pos_])))
            throw LineError("bad number");
        return value;
    }

    // 'c' or 'cc': one or two characters, '' standing for a quote.
    uint16_t charconstant() {
        ++pos_;
        unsigned value = 0;
        int count = 0;
        for (;;) {
            if (pos_ == text_.size()) throw LineError("unterminated character constant");
            char c = text_[pos_++];
            if (c == '\'') {
                // A second quote is consumed and the first is stored, so '''' yields one
                // character, 0x27. A single quote ends the constant.
                if (pos_ < text_.size() && text_[pos_] == '\'') ++pos_;
                else break;
            }
            // The first character ends up in the high byte: 'AB' gives 0x4142, while 'A' alone
            // gives 0x0041.
            value = (value << 8) | static_cast<unsigned char>(c);
            ++count;
        }
        if (count == 0 || count > 2) throw LineError("bad character constant");
        return static_cast<uint16_t>(value);
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

Expr parseexpr(std::string_view text) { return ExprParser(text).parse(); }

// The first character selects the mode: "*" indirect, "@" symbolic, anything else a register
// expression. Whether that expression names a real register is not checked here.
Operand parseoperand(std::string_view text) {
    text = trim(text);
    Operand operand;
    if (text.empty()) throw LineError("missing operand");
    if (text[0] == '*') {
        std::string_view reg = trim(text.substr(1));
        operand.mode = Operand::Mode::Indirect;
        // The "+" has to come off before parsing, since parseexpr would take it for an operator
        // with no term after it.
        if (!reg.empty() && reg.back() == '+') {
            operand.mode = Operand::Mode::AutoIncrement;
            reg = trim(reg.substr(0, reg.size() - 1));
        }
        operand.reg = parseexpr(reg);
    } else if (text[0] == '@') {
        std::string_view rest = trim(text.substr(1));
        operand.mode = Operand::Mode::Symbolic;
        if (!rest.empty() && rest.back() == ')') {
            size_t open = rest.rfind('(');
            if (open == std::string_view::npos) throw LineError("unbalanced parentheses");
            operand.indexed = true;
            // For "TAB(R2)" the size is 7 and open is 3, so this takes two characters from
            // position 4, "R2", and leaves "TAB" as the address.
            operand.reg = parseexpr(rest.substr(open + 1, rest.size() - open - 2));
            rest = rest.substr(0, open);
        }
        operand.address = parseexpr(rest);
    } else {
        operand.reg = parseexpr(text);
    }
    return operand;
}

std::string parsestring(std::string_view text) {
    text = trim(text);
    // The size test keeps a lone quote from serving as both the opening and the closing one.
    if (text.size() < 2 || text.front() != '\'' || text.back() != '\'')
        throw LineError("a quoted text expected");
    std::string out;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\'') {
            // The bound stops the closing quote from being taken as half of a pair: 'IT''S' gives
            // IT'S, but 'A'' is refused.
            if (i + 2 < text.size() && text[i + 1] == '\'') ++i;
            else throw LineError("a quoted text expected");
        }
        out += text[i];
    }
    if (out.empty()) throw LineError("empty text");
    return out;
}

}  // namespace tms
