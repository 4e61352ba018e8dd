/*
 * Buffers bytes between the console device and two file descriptors. read and ready flush pending
 * output first, then serve bytes from in_, which fill replaces once inpos_ has reached its end.
 * End of input, or a failure other than EINTR, sets end_ for good, after which read returns -1.
 */
#include "console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace tms {

StdConsole::StdConsole(int input, int output)
    : input_(input), output_(output), terminal_(isatty(output) != 0) {}

StdConsole::~StdConsole() { flush(); }

void StdConsole::fill() {
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(input_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            end_ = true;
            return;
        }
        in_.assign(buffer, static_cast<size_t>(n));
        inpos_ = 0;
        return;
    }
}

int StdConsole::read() {
    flush();  // a prompt must be visible before the program waits for its answer
    if (inpos_ == in_.size() && !end_) fill();
    if (inpos_ == in_.size()) return -1;
    return static_cast<unsigned char>(in_[inpos_++]);
}

bool StdConsole::ready() {
    flush();
    if (inpos_ < in_.size()) return true;
    if (end_) return false;
    // The zero timeout makes poll return at once. A descriptor at its end can also poll as
    // readable, so fill decides whether a byte really came.
    pollfd p{input_, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    fill();
    return inpos_ < in_.size();
}

void StdConsole::write(uint8_t byte) {
    out_ += static_cast<char>(byte);
    if (out_.size() >= 4096 || (terminal_ && byte == '\n')) flush();
}

void StdConsole::flush() {
    size_t done = 0;
    while (done < out_.size()) {
        ssize_t n = ::write(output_, out_.data() + done, out_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // a closed output loses the rest; the run goes on
        done += static_cast<size_t>(n);
    }
    out_.clear();
}

}  // namespace tms
