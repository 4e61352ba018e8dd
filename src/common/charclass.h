// Character classes of the source language, on bytes taken as unsigned values.
#pragma once

namespace charclass {

enum : unsigned char { White = 1, Letter = 2, Digit = 4, Underscore = 8 };

struct Table {
    unsigned char bits[256];
};

// Blank, tab, newline, vertical tab, form feed and carriage return: 32 and 9 to 13.
constexpr Table maketable() {
    Table t{};
    t.bits[static_cast<unsigned char>(' ')] = White;
    for (int c = '\t'; c <= '\r'; c++) t.bits[c] = White;
    for (int c = 'A'; c <= 'Z'; c++) t.bits[c] = Letter;
    for (int c = 'a'; c <= 'z'; c++) t.bits[c] = Letter;
    for (int c = '0'; c <= '9'; c++) t.bits[c] = Digit;
    t.bits[static_cast<unsigned char>('_')] = Underscore;
    return t;
}

inline constexpr Table table = maketable();

// A value outside 0 to 255 (a signed char, an end marker) is of no class.
constexpr bool has(int c, unsigned char classes) {
    return static_cast<unsigned>(c) < 256u && (table.bits[c] & classes) != 0;
}

}  // namespace charclass

inline bool iswhite(int c) { return charclass::has(c, charclass::White); }
inline bool isletter(int c) { return charclass::has(c, charclass::Letter); }
// One range: a single unsigned comparison beats the look-up.
inline bool isdigitchar(int c) { return static_cast<unsigned>(c) - '0' < 10u; }
inline bool isidentchar(int c) {
    return charclass::has(c, charclass::Letter | charclass::Digit | charclass::Underscore);
}
inline bool isidentstart(int c) { return charclass::has(c, charclass::Letter | charclass::Underscore); }
