// Readable names for table-driven tests: the case's index and the letters and digits of
// its own description, which gtest accepts in a test name.
#pragma once

#include <cctype>
#include <string>

namespace tmstest {

inline std::string casename(size_t index, const std::string& text) {
    std::string name = std::to_string(index);
    bool gap = true;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap) name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
        if (name.size() > 40) break;
    }
    return name;
}

}  // namespace tmstest
