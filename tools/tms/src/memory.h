// The 64 KiB address space of the simulated machine, with the console device at
// >FFF0 to >FFFF:
//   >FFF0  write (byte or word): one character to the output (a word gives its low byte)
//   >FFF2  word read as a source operand: the next input byte 0..255, or >FFFF at its end
//   >FFF4  word read: 1 when an input byte can be read without waiting, else 0
//   >FFF6  word write: end the run with exit status (value & 255)
// Only source-operand reads of >FFF2 (of the word or either of its bytes) consume input.
// Every other device access reads 0 and writes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tms {

constexpr uint16_t kconsoleout = 0xFFF0;
constexpr uint16_t kconsolein = 0xFFF2;
constexpr uint16_t kconsoleready = 0xFFF4;
constexpr uint16_t kconsoleexit = 0xFFF6;

// Where the console device takes and puts its characters.
class Console {
public:
    virtual ~Console() = default;
    virtual int read() = 0;    // the next byte, or -1 at the end of the input
    virtual bool ready() = 0;  // a byte can be read without waiting
    virtual void write(uint8_t byte) = 0;
    virtual void flush() {}
};

class Memory {
public:
    explicit Memory(Console& console) : console_(console) {}

    // Copies a whole 64 KiB image (the device range is not part of it).
    void load(const std::vector<uint8_t>& image);

    // Reads; "source" marks the read of an instruction's source operand.
    uint8_t readbyte(uint16_t address, bool source = false);
    uint16_t readword(uint16_t address, bool source = false);
    void writebyte(uint16_t address, uint8_t value);
    void writeword(uint16_t address, uint16_t value);

    // Memory as it is, without touching the device.
    uint16_t peekword(uint16_t address) const;
    void pokeword(uint16_t address, uint16_t value);
    uint8_t peekbyte(uint16_t address) const { return bytes_[address]; }

    // Set once the program has written its exit status.
    std::optional<int> exitstatus() const { return exit_; }

private:
    uint16_t deviceread(uint16_t address, bool source);
    void devicewrite(uint16_t address, uint16_t value, bool byte);

    Console& console_;
    std::array<uint8_t, 0x10000> bytes_{};
    std::optional<int> exit_;
};

}  // namespace tms
