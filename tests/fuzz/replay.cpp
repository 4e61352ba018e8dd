// Runs the fuzz target on each file named, in one process, as the fuzzer would:
// the regression cases of the fuzzer replayed in every build, sanitizers included.
// With --with-f first, each file runs a second time behind the byte 127, with -f.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::vector<std::vector<uint8_t>> inputs;
    int first = 1;
    bool withf = argc > 1 && std::string(argv[1]) == "--with-f";
    if (withf) first = 2;
    for (int i = first; i < argc; i++) {
        FILE* f = std::fopen(argv[i], "rb");
        if (f == nullptr) {
            std::fprintf(stderr, "replay: cannot read %s\n", argv[i]);
            return 2;
        }
        std::vector<uint8_t> data;
        for (int c; (c = std::fgetc(f)) != EOF;) data.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
        if (withf) {
            std::vector<uint8_t> fast;
            fast.reserve(data.size() + 1);
            fast.push_back(127);
            for (uint8_t c : data) fast.push_back(c);
            inputs.push_back(std::move(fast));
        }
        inputs.push_back(std::move(data));
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& data : inputs) LLVMFuzzerTestOneInput(data.data(), data.size());
    std::fprintf(stdout, "replay: %zu input(s) ran to their end\n", inputs.size());
    return 0;
}
