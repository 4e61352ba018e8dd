// Hostile sources: byte soup and the shapes that strain the line reader, the nesting
// limits, the fixed tables and the report limit. One to three shapes, one after another.
#include <cstdint>
#include <string>

#include "generator.h"
#include "rng.h"

namespace kgen {
namespace {

// Builds a source text meant to strain a compiler rather than to be correct. Each shape appends to
// the one string s_, so a shape that leaves a comment, string or block open also changes how the
// next one is read. hostile_program makes one object and calls run once, which draws the number of
// shapes, lets shape add them and may then rewrite the line ends. Every choice comes from r_, so
// the order of the draws decides the text and an added draw changes what follows it.
class Hostile {
public:
    explicit Hostile(std::uint64_t seed) : r_(seed), seed_(seed) {}

    std::string run()
    {
        int n = r_.weighted({50, 35, 15}) + 1;
        for (int i = 0; i < n; ++i) shape();
        if (r_.chance(10)) {
            // line ends of another system
            std::string t;
            // Each newline is drawn for separately, so one text can mix the two forms. The result
            // is built in t because s_ is still being walked.
            for (char ch : s_) {
                if (ch == '\n') t += r_.chance(50) ? "\r\n" : "\r";
                else t += ch;
            }
            s_ = t;
        }
        return s_;
    }

private:
    std::string word()
    {
        static const char* w[] = {"int", "char", "main", "x", "if", "while", "return", "(", ")",
                                  "{", "}", "[", "]", ";", ",", "=", "==", "+", "-", "*", "/",
                                  "&", "|", "!", "~", "?", ":", "'a'", "\"s\"", "0x1F", "123",
                                  "#define", "#include", "#asm", "#endasm", "/*", "*/", "\n",
                                  "goto", "case", "switch", "++", "--", "<<", ">>", "&&", "||",
                                  "extern", "entry", "default", "break", "\t", " ", "do", "for"};
        // The count comes from the array itself, so a word can be added without touching this
        // line.
        return w[r_.below(static_cast<int>(sizeof w / sizeof *w))];
    }

    // A count of zero or less gives an empty string.
    std::string repeat(const std::string& t, int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i) s += t;
        return s;
    }

    void shape();

    Rng r_;
    // Kept beside r_ for the shapes that embed a whole program: these depend on the seed alone,
    // not on the draws made before. If such a shape comes up twice in a run, it starts from the
    // same program but is damaged or cut differently.
    std::uint64_t seed_;
    std::string s_;
};

void Hostile::shape()
{
    switch (r_.below(12)) {
    case 0: {  // bytes of any value
        int n = r_.range(0, 20000);
        // Zero bytes are among the values, so the text has to be handled by its length and not as
        // a C string.
        for (int i = 0; i < n; ++i) s_ += static_cast<char>(r_.below(256));
        break;
    }
    case 1: {  // printable soup with line ends
        int n = r_.range(100, 20000);
        for (int i = 0; i < n; ++i) {
            // One character in forty is a line end, which makes lines of about 39 characters on
            // average.
            int k = r_.below(40);
            s_ += k == 0 ? '\n' : static_cast<char>(r_.range(32, 126));
        }
        break;
    }
    case 2: {  // tokens in any order
        int n = r_.range(50, 5000);
        for (int i = 0; i < n; ++i) s_ += word() + (r_.chance(70) ? " " : "");
        break;
    }
    case 3: {  // very long lines
        int lines = r_.range(1, 5);
        for (int i = 0; i < lines; ++i) {
            int n = r_.range(80, 30000);
            int k = r_.below(5);
            // With k 1 the string is never closed, and with k 2 neither is the comment. With k 4
            // there is no opening and the line is one single long word.
            std::string l = k == 0 ? "int " : k == 1 ? "\tputs(\"" : k == 2 ? "/* " : k == 3 ? "x = " : "";
            while (static_cast<int>(l.size()) < n) l += k == 3 ? "1+" : k == 4 ? "abcdefghijklmnop" : "a, ";
            s_ += l + "\n";
        }
        break;
    }
    case 4: {  // deep nesting
        int d = r_.range(50, 1500);
        int k = r_.below(9);
        s_ += "main()\n{\n\tint x, a[4];\n";
        // In one case out of five only half the parentheses are closed: with d = 101, 50 of them.
        if (k == 0) s_ += "\tx = " + repeat("(", d) + "1" + repeat(")", r_.chance(80) ? d : d / 2) + ";\n";
        // The short form leaves three blocks open: d + 1 braces are opened, counting the
        // function's own, and d - 3 + 1 are closed.
        if (k == 1) s_ += repeat("{\n", d) + repeat("}\n", r_.chance(80) ? d : d - 3);
        if (k == 2) s_ += repeat("\tif (1)\n", d) + "\t\tx = 1;\n";
        if (k == 3) s_ += repeat("\twhile (x)\n", std::min(d, 60)) + "\t\tx = 0;\n";
        if (k == 4) s_ += "\tx = " + repeat("- ", d) + "x;\n\tx = " + repeat("!", d) + "x;\n";
        if (k == 5) s_ += "\tx = " + repeat("a[", d) + "0" + repeat("]", d) + ";\n";
        if (k == 6) s_ += "\tx = " + repeat("f(", d) + "1" + repeat(")", d) + ";\n";
        if (k == 7) s_ += "\tx = " + repeat("x = ", d) + "1;\n\tx = " + repeat("x ? 1 : ", d) + "2;\n";
        if (k == 8) s_ += repeat("\tswitch (x) {\n\tcase 1:\n", std::min(d, 40)) + repeat("\t}\n", std::min(d, 40));
        s_ += "}\n";
        break;
    }
    case 5: {  // control bytes in a program
        std::string p = valid_program(seed_ ^ 0x5bd1e995u, Options{});
        // About one byte in fifty is overwritten, with 0 to 31 or with 127 to 255. Newlines and
        // quotes can be hit too, but the length stays the same.
        for (char& ch : p)
            if (r_.chance(2)) ch = static_cast<char>(r_.chance(50) ? r_.below(32) : 127 + r_.below(129));
        s_ += p;
        break;
    }
    case 6: {  // something left open at the end
        static const char* open[] = {"main()\n{\n\tputs(\"unterminated", "main()\n{\n\tx = 'u",
                                     "/* a comment that never ends\n", "#asm\n\tLI 8,1\n",
                                     "#ifdef K\nint x;\n", "main()\n{\n\tif (1) {\n", "int a[3] = {1, 2",
                                     "f(a, b", "#define", "#include \"", "char s[] = \"abc"};
        // The 11 is the number of entries in open and must change with it. Several entries have no
        // line end, so the text stops in the middle of a line, or the next shape carries on that
        // line.
        s_ += open[r_.below(11)];
        break;
    }
    case 7: {  // tables overflowed
        int k = r_.below(9);
        // The names stay within six characters, up to gl399, so a table that compares only six
        // still sees each as a new symbol.
        if (k == 0)
            for (int i = 0, n = r_.range(250, 400); i < n; ++i) s_ += "int gl" + std::to_string(i) + ";\n";
        if (k == 1) {
            s_ += "main()\n{\n";
            for (int i = 0, n = r_.range(36, 60); i < n; ++i) s_ += "\tint lc" + std::to_string(i) + ";\n";
            s_ += "}\n";
        }
        // Labels are stored in the same local table as variables, so this fills it by the other
        // route.
        if (k == 2) {
            s_ += "main()\n{\n";
            for (int i = 0, n = r_.range(36, 60); i < n; ++i) s_ += "l" + std::to_string(i) + ":\n\t;\n";
            s_ += "}\n";
        }
        if (k == 3)
            for (int i = 0, n = r_.range(60, 120); i < n; ++i)
                s_ += "#define MAC" + std::to_string(i) + " " + std::to_string(i * 1111) + "\n";
        if (k == 4) {
            s_ += "main()\n{\n";
            // The number at the end makes each string different, so none can share storage with
            // another. Each has 67 to 69 characters, about 4,000 to 8,200 in all.
            for (int i = 0, n = r_.range(60, 120); i < n; ++i)
                s_ += "\tputs(\"" + repeat("string", 11) + std::to_string(i) + "\");\n";
            s_ += "}\n";
        }
        if (k == 5) {
            s_ += "int big[3000] = {";
            int n = r_.range(2040, 2100);
            // A line end after every 30 values keeps the lines near 60 characters, so the amount
            // of data is strained and not the line length. The array is declared larger than the
            // list, so its own bound is not exceeded.
            for (int i = 0; i < n; ++i) s_ += std::to_string(i % 10) + (i % 30 == 29 ? ",\n" : ",");
            s_ += "1};\n";
        }
        if (k == 6) {
            s_ += "char bigc[5000] = {";
            int n = r_.range(4090, 4110);
            for (int i = 0; i < n; ++i) s_ += std::to_string(i % 10) + (i % 30 == 29 ? ",\n" : ",");
            s_ += "1};\n";
        }
        if (k == 7) {
            s_ += "main()\n{\n\tint x;\n\tswitch (x) {\n";
            // The values are all different, so no case is refused as a duplicate of another.
            for (int i = 0, n = r_.range(55, 80); i < n; ++i) s_ += "\tcase " + std::to_string(i) + ":\n";
            s_ += "\t\tbreak;\n\t}\n}\n";
        }
        if (k == 8) {
            s_ += "main()\n{\n\tint x;\n";
            int d = r_.range(18, 25);
            for (int i = 0; i < d; ++i) s_ += repeat("\t", i + 1) + "while (x)\n";
            s_ += "\t\tx = 0;\n}\n";
        }
        break;
    }
    case 8: {  // more reports than the limit
        s_ += "main()\n{\n";
        int n = r_.range(41, 120);
        // No x is declared here and 1 cannot be assigned to, so each line is an error by itself.
        for (int i = 0; i < n; ++i) s_ += r_.chance(50) ? "\tx += 1;\n" : "\t1 = 2;\n";
        s_ += "}\n";
        break;
    }
    case 9: {  // pieces of programs spliced together
        std::string a = valid_program(seed_ + 1, Options{});
        std::string b = mixed_program(seed_ + 2, Options{});
        std::size_t ca = static_cast<std::size_t>(r_.below(static_cast<int>(a.size())));
        std::size_t cb = static_cast<std::size_t>(r_.below(static_cast<int>(b.size())));
        // The cuts fall at any character, even inside a word or a string. The front part loses at
        // least its last character, and the tail keeps at least one.
        s_ += a.substr(0, ca) + b.substr(cb);
        break;
    }
    case 10: {  // words and numbers far beyond their length
        int k = r_.below(5);
        if (k == 0) s_ += "int " + repeat("abcdefghij", r_.range(10, 200)) + ";\n";
        if (k == 1) s_ += "main()\n{\n\treturn " + repeat("9", r_.range(7, 500)) + ";\n}\n";
        if (k == 2) s_ += "main()\n{\n\treturn '" + repeat("ab", r_.range(2, 30)) + "';\n}\n";
        if (k == 3) s_ += "char s[] = \"" + repeat("s", r_.range(70, 5000)) + "\";\n";
        // The shortest, 0xFFF, still fits in 16 bits; from five digits on the value does not.
        if (k == 4) s_ += "main()\n{\n\treturn 0x" + repeat("F", r_.range(3, 60)) + ";\n}\n";
        break;
    }
    default: {  // nothing, or only white space
        // With k 0 nothing is added, so a run with this shape alone gives an empty source.
        int k = r_.below(3);
        if (k == 1) s_ += repeat(" \t\n\f\v", r_.range(1, 1000));
        if (k == 2) s_ += repeat("\n", r_.range(1, 2000));
        break;
    }
    }
}

}  // namespace

std::string hostile_program(std::uint64_t seed)
{
    return Hostile(seed).run();
}

}  // namespace kgen
