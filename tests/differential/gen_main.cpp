// kestrel-gen MODE SEED [all]: writes one generated source to standard output.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "generator.h"

// Checks the arguments, has the generator named by MODE build the whole text in memory, and writes
// it in one go; bad arguments give exit code 2 and a failed write gives 1.
int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "all") != 0)) {
        std::fprintf(stderr, "usage: kestrel-gen valid|mixed|hostile SEED [all]\n");
        return 2;
    }
    char* end = nullptr;
    unsigned long long seed = std::strtoull(argv[2], &end, 10);
    // An empty argument also leaves end at a zero byte, so it needs its own test; "12x" stops at
    // the x.
    if (!*argv[2] || *end) {
        std::fprintf(stderr, "kestrel-gen: the seed must be a decimal number: %s\n", argv[2]);
        return 2;
    }
    kgen::Options options;
    // Hostile sources take no options, so there "all" is accepted but changes nothing.
    options.all = argc == 4;
    std::string mode = argv[1];
    std::string text;
    if (mode == "valid")
        text = kgen::valid_program(seed, options);
    else if (mode == "mixed")
        text = kgen::mixed_program(seed, options);
    else if (mode == "hostile")
        text = kgen::hostile_program(seed);
    else {
        std::fprintf(stderr, "kestrel-gen: unknown mode %s\n", argv[1]);
        return 2;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Flushing first brings out a write error that buffering would hide until exit.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
