// One compilation per input, in this process: the coverage-guided fuzzer and
// the regression replayer both call LLVMFuzzerTestOneInput.
//
// An input whose first byte is below 32 takes its options from that byte's
// bits (1 -r, 2 -p, 4 -a, 8 -c, 16 -t) and the rest is the source; any other
// input is all source. The source is written to "in.c" in a private working
// directory, so that `#include "in.c"` includes the source itself, and the
// output goes to "out.s" there. Standard input is at its end, so every report
// takes the empty reply and the run goes on.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "driver/driver.h"
#include "input/input.h"

namespace {

// In memory where the host has it: every output line is flushed on its own.
char workdir[] = "/dev/shm/kestrel-fuzz-XXXXXX";

void removeworkdir() {
    unlink("in.c");
    unlink("out.s");
    rmdir(workdir);
}

struct RunEnded {
    int status;
};

[[noreturn]] void throwrunend(int status) { throw RunEnded{status}; }

bool writesource(const uint8_t* data, size_t size) {
    FILE* f = std::fopen("in.c", "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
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
    if (std::freopen("/dev/null", "r", stdin) == nullptr) std::exit(2);
    setrunender(throwrunend);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static char prog[] = "kestrel", in[] = "-iin.c", out[] = "-oout.s";
    static char flags[][3] = {"-r", "-p", "-a", "-c", "-t"};
    char* argv[8] = {prog, in, out};
    int argc = 3;
    if (size > 0 && data[0] < 32) {
        for (int bit = 0; bit < 5; bit++)
            if (data[0] & (1 << bit)) argv[argc++] = flags[bit];
        data++;
        size--;
    }
    if (!writesource(data, size)) return 0;
    std::clearerr(stdin);
    try {
        kestrelmain(argc, argv);
    } catch (const RunEnded&) {
    }
    return 0;
}
