// Character classes of the source language, on bytes taken as unsigned values.
#pragma once

inline bool iswhite(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool isletter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool isdigitchar(int c) { return c >= '0' && c <= '9'; }
inline bool isidentchar(int c) { return isletter(c) || isdigitchar(c) || c == '_'; }
inline bool isidentstart(int c) { return isletter(c) || c == '_'; }
