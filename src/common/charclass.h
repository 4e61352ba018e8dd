// Character classes of the source language, on bytes taken as unsigned values.
#pragma once

// Blank, tab, newline, vertical tab, form feed and carriage return: 32 and 9 to 13.
inline bool iswhite(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool isletter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool isdigitchar(int c) { return c >= '0' && c <= '9'; }
inline bool isidentchar(int c) { return isletter(c) || isdigitchar(c) || c == '_'; }
inline bool isidentstart(int c) { return isletter(c) || c == '_'; }
