// Mixed programs: a valid program with errors put into it, one mutation at a time.
// They are only ever compared between two kestrel binaries, so they need no meaning.
#include <cstdint>
#include <string>
#include <vector>

#include "generator.h"
#include "rng.h"

namespace kgen {
namespace {

// Takes a generated valid program apart into lines, damages some of them and joins them again.
// mixed_program makes the base text and hands its lines to a Mutator, whose run calls mutate a
// random number of times on the shared list lines_. Later mutations see the results of earlier
// ones, so errors can pile up on one line or undo each other. Line numbers hold only until the
// next insertion or removal, which is why positions are drawn afresh for each step.
std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : text) {
        if (ch == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // Only an unfinished last line is added here: "a\nb\n" gives two lines, not a third empty one.
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

bool is_ident(char ch)
{
    // The ranges are spelled out so that bytes above 127 never count as letters, whatever the
    // locale or the sign of char.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string> lines) : r_(seed), lines_(std::move(lines)) {}

    std::string run()
    {
        // One to five mutations, mostly one or two. Some find nothing to change on their line, so
        // the text may get fewer than n.
        int n = r_.weighted({30, 30, 20, 12, 8}) + 1;
        if (r_.chance(5)) n = r_.range(10, 30);  // enough to pass the report limit now and then
        // A mutation can remove the last line left, and picking a line needs at least one, hence
        // the second condition.
        for (int i = 0; i < n && !lines_.empty(); ++i) mutate();
        std::string s;
        for (const auto& l : lines_) s += l + "\n";
        if (r_.chance(5) && !s.empty()) s.pop_back();  // no newline at the end
        return s;
    }

private:
    std::size_t any_line() { return static_cast<std::size_t>(r_.below(static_cast<int>(lines_.size()))); }

    // a line inside a function body, if the program has one (they start with a tab)
    std::size_t body_line()
    {
        // The tries are limited so that a program without such lines cannot hang the search; after
        // 20 misses any line will do.
        for (int tries = 0; tries < 20; ++tries) {
            std::size_t i = any_line();
            if (!lines_[i].empty() && lines_[i][0] == '\t') return i;
        }
        return any_line();
    }

    // Text with n newlines becomes n + 1 lines placed before line at, and at may equal the number
    // of lines to append. The text is copied into add before lines_ changes, so a caller may pass
    // one of the lines themselves. References into lines_ do not survive the call.
    void insert(std::size_t at, const std::string& text)
    {
        std::vector<std::string> add;
        std::string cur;
        for (char ch : text) {
            if (ch == '\n') {
                add.push_back(cur);
                cur.clear();
            } else {
                cur += ch;
            }
        }
        add.push_back(cur);
        lines_.insert(lines_.begin() + static_cast<long>(at), add.begin(), add.end());
    }

    // position of a random occurrence of any char of set in line, or npos
    std::size_t find_any(const std::string& line, const std::string& set)
    {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (set.find(line[i]) != std::string::npos) at.push_back(i);
        if (at.empty()) return std::string::npos;
        return r_.pick(at);
    }

    void mutate();

    Rng r_;
    std::vector<std::string> lines_;
};

void Mutator::mutate()
{
    static const char* directives[] = {
        "#pragma once", "#if 1", "#elif B", "#undef K1", "#error stop", "#include <stdio.h>",
        "#include \"nofile.h\"", "#include \"inc.h\"", "#include inc.h", "#endif", "#else",
        "#define K1 9", "#define", "#ifdef", "#include", "#asm", "#endasm", "# define XD 1",
        "#define SQ(x) ((x) * (x))", "#ifdef KNONE", "#ifndef K1", "#define LONGMACRONAME 77",
        "#include \"src.c\"", "#line 5", "#", "#defin K2 3", "#ifdef VERYLONGNAME"};
    static const char* cisms[] = {
        "int x = 0;", "struct s { int a; };", "int f(int a);", "unsigned u;", "x = sizeof(int);",
        "x = (int) c;", "x = 10L;", "x = 1.5;", "c = '\\'';", "puts(\"a \\\" b\");", "p->x = 1;",
        "a = = b;", "x += 2;", "x <<= 1;", "static int s;", "register int r;", "long n;",
        "for (int i = 0; i < 3; i++) ;", "int **pp;", "int a[2][3][4];", "int a[n];",
        "char *p = 0;", "int m[2][2] = {{1, 2}, {3, 4}};", "int a[2] = {1, 2, 3};",
        "return 0; // done", "a[1, 2] = 3;", "+1;", "&main;", "5++;", "goto nowhere;",
        "case 1:", "default:", "break;", "continue;", "int f();", "typedef int word;",
        "enum colour { RED, GREEN };", "x = 'abcd';", "x = 0x12345 + 1234567 + 010 + 65536;",
        "returned = 1;", "switched = 1;", "defaults = 1;", "out :", "x = y ? : z;", "{",
        "}", "(", ")", "[", "]", "x = \"unterminated;", "x = 'u;", "if (x) else y;",
        "while () ;", "do ; while (1)", "switch (x) { int d; case 1: ; }", "int counter1; int counter2;",
        "x = countr;", "countr = 1;", "f(a, ...)", "char **argv;", "int (*fp)();", "lab: lab: ;"};
    std::size_t i = any_line();
    // Valid only until lines_ is next inserted into or resized; the cases that use l edit it in
    // place and insert nothing.
    std::string& l = lines_[i];
    switch (r_.below(20)) {
    case 0: {  // a semicolon goes
        std::size_t at = find_any(l, ";");
        if (at != std::string::npos) l.erase(at, 1);
        break;
    }
    case 1: {  // a character C has no use for
        static const char* bad[] = {"@", "$", "`", "\\", "#", "?", "::", "...", "\x7f", "\x01", "\xe9", "\x80\xff"};
        // The + 1 lets the text also go after the last character.
        std::size_t at = l.empty() ? 0 : static_cast<std::size_t>(r_.below(static_cast<int>(l.size()) + 1));
        l.insert(at, bad[r_.below(12)]);
        break;
    }
    case 2: {  // a name nobody declared
        // Collects the starts of words that begin with a small letter or an underscore. Keywords
        // and words inside strings or comments count as well. The test of the character before
        // keeps the x of 0x1F from being taken for a word.
        std::vector<std::size_t> starts;
        for (std::size_t k = 0; k < l.size(); ++k)
            if (((l[k] >= 'a' && l[k] <= 'z') || l[k] == '_') && (k == 0 || !is_ident(l[k - 1])))
                starts.push_back(k);
        if (starts.empty()) break;
        std::size_t at = r_.pick(starts);
        std::size_t end = at;
        while (end < l.size() && is_ident(l[end])) ++end;
        static const char* names[] = {"zq9", "undeclared_name", "printf", "x", "_", "a1b2c3d4", "INT", "main"};
        // The whole word goes: in "\tg1 = 1;" the range from 1 to 3 is replaced, giving for
        // example "\tzq9 = 1;".
        l.replace(at, end - at, names[r_.below(8)]);
        break;
    }
    case 3: {  // brackets out of balance
        if (r_.chance(60)) {
            std::size_t at = find_any(l, "()[]{}");
            if (at != std::string::npos) l.erase(at, 1);
        } else {
            std::size_t at = l.empty() ? 0 : static_cast<std::size_t>(r_.below(static_cast<int>(l.size()) + 1));
            l.insert(at, std::string(1, "()[]{}"[r_.below(6)]));
        }
        break;
    }
    case 4:
        insert(i, directives[r_.below(static_cast<int>(sizeof directives / sizeof *directives))]);
        break;
    case 5: {  // assembly lines, closed or not
        std::string a = "#asm\n       LI   8,42\n* a remark /* not a comment */\n       MOV  8,@G1\n";
        if (r_.chance(80)) a += "#endasm";
        insert(r_.chance(50) ? body_line() : 0, a);
        break;
    }
    case 6: {  // a macro and its use, and a conditional around some lines
        insert(0, "#define NEWM 12");
        std::size_t j = body_line();
        lines_[j] += " NEWM;";
        if (r_.chance(50)) {
            std::size_t a = any_line();
            std::size_t b = a + static_cast<std::size_t>(r_.below(10));
            const char* open[] = {"#ifdef NEWM", "#ifndef NEWM", "#ifdef K1", "#ifdef KNONE"};
            if (r_.chance(80) && b <= lines_.size()) insert(b, r_.chance(30) ? "#else\n#endif" : "#endif");
            insert(a, open[r_.below(4)]);
        }
        break;
    }
    case 7: {  // comments in their odd shapes
        static const char* c[] = {"/* multi\nline\n   comment */", "/* a /* b */ c */", "/*",
                                  "// a line comment", "x = 1; /* trailing */ y = 2;",
                                  "/* unclosed at the end", "*/", "/**/", "abc/**/def = 1;"};
        int k = r_.below(9);
        if (k == 5)
            lines_.push_back(c[k]);
        else
            insert(any_line(), c[k]);
        break;
    }
    case 8: {  // a line too long
        int n = r_.range(76, 300);
        std::string t;
        int k = r_.below(4);
        if (k == 0) {
            t = "\tg1 = 1";
            while (static_cast<int>(t.size()) < n) t += " + 1";
            t += ";";
        } else if (k == 1) {
            t = "\tputs(\"";
            while (static_cast<int>(t.size()) < n) t += "abcdefghij";
            t += "\");";
        } else if (k == 2) {
            t = "/* ";
            while (static_cast<int>(t.size()) < n) t += "comment ";
            t += "*/";
        } else {
            t = "int";
            // Only the first name goes without a comma: "int lg0, lg1, lg2".
            for (int q = 0; static_cast<int>(t.size()) < n; ++q) t += (q ? ", lg" : " lg") + std::to_string(q);
            t += ";";
        }
        insert(body_line(), t);
        break;
    }
    case 9: {  // a compound assignment
        std::size_t at = l.find(" = ");
        // Only a plain assignment with a blank on each side matches, so " == " is left alone. "x =
        // 1" becomes for example "x += 1".
        if (at != std::string::npos) l.replace(at, 3, std::string(" ") + "+-*/%&|^"[r_.below(8)] + "= ");
        break;
    }
    case 10:
        insert(body_line(), std::string("\t") + cisms[r_.below(static_cast<int>(sizeof cisms / sizeof *cisms))]);
        break;
    case 11:  // a declaration twice
        for (std::size_t k = 0; k < lines_.size(); ++k)
            if (lines_[k].rfind("int g", 0) == 0 || lines_[k].rfind("char g", 0) == 0) {
                // The copy pushes the original to k + 1, where it would match again, so without
                // the break that follows the loop would never end.
                insert(k, lines_[k]);
                break;
            }
        break;
    case 12: {  // lines lost, doubled, swapped
        int k = r_.below(3);
        std::size_t j = any_line();
        // This can empty the program, which ends the loop in run.
        if (k == 0)
            lines_.erase(lines_.begin() + static_cast<long>(j));
        else if (k == 1)
            insert(j, lines_[j]);
        else
            std::swap(lines_[j], lines_[any_line()]);
        break;
    }
    case 13: {  // bytes that are not ASCII, in a comment, a string or the code
        static const char* b[] = {"/* \xc3\xa9\xff\xfe */", "\tputs(\"\xe2\x82\xac\x80\");", "\t\xc3\xa9 = 1;",
                                  "\x0c", "\r", "\t\x1b[0m", "\x00x"};
        int k = r_.below(7);
        // The last entry is built with its length, since a string made from b[6] would stop at its
        // leading zero byte and be empty.
        insert(body_line(), k == 6 ? std::string("\0x", 2) : std::string(b[k]));
        break;
    }
    case 14: {  // a number or constant of another shape
        static const char* n[] = {"1234567", "0x12345", "010", "65536", "0x", "0xFFFFF", "99999999999",
                                  "'\\x41'", "'\\777'", "'\\'", "''", "1e5", "0b101"};
        std::size_t at = find_any(l, "0123456789");
        // Only the first digit of a number qualifies, so the 1 of g1 stays. Just that digit is
        // replaced: "42" with "0x" becomes "0x2".
        if (at != std::string::npos && (at == 0 || !is_ident(l[at - 1])))
            l.replace(at, 1, n[r_.below(13)]);
        break;
    }
    case 15:  // a goto to a label that is not there, a label as a value
        insert(body_line(), r_.chance(50) ? "\tgoto missing;" : "\tx = here; here: ;");
        break;
    case 16:  // the end cut off
        // At most three lines go and there are at least four, so one always remains.
        if (lines_.size() > 3) lines_.resize(lines_.size() - static_cast<std::size_t>(r_.range(1, 3)));
        break;
    case 17: {  // a nested function, a definition inside a block
        insert(body_line(), "\tinner(a)\n\tint a;\n\t{\n\t\treturn a;\n\t}");
        break;
    }
    case 18: {  // names that are one name to kestrel
        // The first two names share their first six letters, and the third begins with the six
        // letters of the keyword return.
        insert(0, "int number1;\nint number2;\nchar returned;");
        break;
    }
    default: {  // a string or char constant cut open
        std::size_t at = find_any(l, "\"'");
        if (at != std::string::npos) l.erase(at, 1);
        break;
    }
    }
}

}  // namespace

std::string mixed_program(std::uint64_t seed, const Options& options)
{
    // The product is taken in 64 bits and wraps without harm. The options shape only the base
    // program; the mutations depend on the seed and on the lines they find.
    std::string text = valid_program(seed * 2654435761u + 17, options);
    return Mutator(seed, split_lines(text)).run();
}

}  // namespace kgen
