// Runs the fuzz target on each file named, in one process, as the fuzzer would:
// the regression cases of the fuzzer replayed in every build, sanitizers included.
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::vector<std::vector<uint8_t>> inputs;
    for (int i = 1; i < argc; i++) {
        FILE* f = std::fopen(argv[i], "rb");
        if (f == nullptr) {
            std::fprintf(stderr, "replay: cannot read %s\n", argv[i]);
            return 2;
        }
        std::vector<uint8_t> data;
        for (int c; (c = std::fgetc(f)) != EOF;) data.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
        inputs.push_back(std::move(data));
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& data : inputs) LLVMFuzzerTestOneInput(data.data(), data.size());
    std::fprintf(stdout, "replay: %zu input(s) ran to their end\n", inputs.size());
    return 0;
}
