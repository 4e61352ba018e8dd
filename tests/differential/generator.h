// Program generators for the differential tests: each turns a seed into one source.
#pragma once
#include <cstdint>
#include <string>

namespace kgen {

struct Options {
    // Also use the constructs kestrel is known to compile wrongly today.
    bool all = false;
};

// A standard-C program in kestrel's subset whose output and exit status are the same
// under kestrel's 16-bit ints and a host C compiler given prelude16.h.
std::string valid_program(std::uint64_t seed, const Options& options);

// A mostly valid program with errors put into it.
std::string mixed_program(std::uint64_t seed, const Options& options);

// Byte soup and shapes that strain the reader, the tables and the error path.
std::string hostile_program(std::uint64_t seed);

}  // namespace kgen
