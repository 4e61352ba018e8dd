// One compilation per input, in this process: the coverage-guided fuzzer and
// the regression replayer both call LLVMFuzzerTestOneInput.
//
// An input whose first byte is below 32 takes its options from that byte's
// bits (1 -r, 2 -p, 4 -a, 8 -c, 16 -t) and the rest is the source; a first byte
// 127 (no source starts with it) adds -f, and such an option byte may follow it.
// Any other input is all source. A line "%%replies" ends the source: what follows it is
// the standard input, the replies to the reports; without it the run has -e,
// which reads no reply and goes on as after an empty one, and every report is
// also placed in the raw source.
// The source is written to "in.c" in a private working directory, so that
// `#include "in.c"` includes the source itself, and the output goes to "out.s".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "driver/driver.h"
#include "input/input.h"

namespace {

// In memory where the host has it: every output line is flushed on its own.
char workdir[] = "/dev/shm/kestrel-fuzz-XXXXXX";

constexpr char REPLYMARK[] = "\n%%replies\n";

void removeworkdir() {
    unlink("in.c");
    unlink("out.s");
    unlink("replies");
    rmdir(workdir);
}

struct RunEnded {
    int status;
};

[[noreturn]] void throwrunend(int status) { throw RunEnded{status}; }

bool writefile(const char* name, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(name, "wb");
    if (f == nullptr) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (access("/dev/shm", W_OK) != 0) std::snprintf(workdir, sizeof workdir, "/tmp/kestrel-fuzz-XXXXXX");
    if (mkdtemp(workdir) == nullptr || chdir(workdir) != 0) {
        std::perror("kestrel fuzz target: working directory");
        std::exit(2);
    }
    std::atexit(removeworkdir);
    setrunender(throwrunend);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static char prog[] = "kestrel", in[] = "-iin.c", out[] = "-oout.s";
    static char flags[][3] = {"-r", "-p", "-a", "-c", "-t"};
    static char located[] = "-e";
    static char fast[] = "-f";
    char* argv[12] = {prog, in, out};   // three, -f, five flags and -e
    int argc = 3;
    if (size > 0 && data[0] == 127) {
        argv[argc++] = fast;
        data++;
        size--;
    }
    if (size > 0 && data[0] < 32) {
        for (int bit = 0; bit < 5; bit++)
            if (data[0] & (1 << bit)) argv[argc++] = flags[bit];
        data++;
        size--;
    }
    const uint8_t* replies = nullptr;
    size_t replysize = 0;
    auto mark = size == 0 ? nullptr
                          : static_cast<const uint8_t*>(memmem(data, size, REPLYMARK, sizeof REPLYMARK - 1));
    if (mark != nullptr) {
        replies = mark + (sizeof REPLYMARK - 1);
        replysize = size - static_cast<size_t>(replies - data);
        size = static_cast<size_t>(mark - data) + 1;   // the source keeps its last newline
    } else {
        argv[argc++] = located;
    }
    if (!writefile("in.c", data, size) || !writefile("replies", replies, replysize)) return 0;
    if (std::freopen("replies", "r", stdin) == nullptr) return 0;
    try {
        kestrelmain(argc, argv);
    } catch (const RunEnded&) {
    }
    return 0;
}
