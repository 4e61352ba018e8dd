// The console device on the process's standard input and output.
#pragma once

#include <string>

#include "memory.h"

namespace tms {

class StdConsole : public Console {
public:
    StdConsole(int input = 0, int output = 1);
    ~StdConsole() override;
    StdConsole(const StdConsole&) = delete;
    StdConsole& operator=(const StdConsole&) = delete;

    int read() override;
    bool ready() override;
    void write(uint8_t byte) override;
    void flush() override;

private:
    void fill();

    int input_;
    int output_;
    bool terminal_;     // output to a terminal is flushed at every newline
    bool end_ = false;  // the input has ended
    std::string in_;
    size_t inpos_ = 0;
    std::string out_;
};

// A console over strings, for tests.
class StringConsole : public Console {
public:
    explicit StringConsole(std::string input = {}) : input_(std::move(input)) {}
    int read() override { return pos_ < input_.size() ? static_cast<unsigned char>(input_[pos_++]) : -1; }
    bool ready() override { return pos_ < input_.size(); }
    void write(uint8_t byte) override { output += static_cast<char>(byte); }
    std::string output;

private:
    std::string input_;
    size_t pos_ = 0;
};

}  // namespace tms
