// Addresses and words as the messages write them: ">" and four upper-case hex digits.
#pragma once

#include <string>

namespace tms {

inline std::string hexword(unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = ">";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(value >> shift) & 0xF];
    return out;
}

}  // namespace tms
