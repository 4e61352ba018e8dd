/*
 * Sends each simulated access either to the byte array or, from >FFF0 up, to the console device.
 * The read and write calls make that choice; load, peek and poke work on the array alone, so they
 * never consume input, print or set the exit status. Words are kept high byte first.
 */
#include "memory.h"

#include <algorithm>

namespace tms {

namespace {
constexpr uint16_t kdevice = 0xFFF0;
}

void Memory::load(const std::vector<uint8_t>& image) {
    bytes_.fill(0);
    std::copy_n(image.begin(), std::min<size_t>(image.size(), kdevice), bytes_.begin());
}

uint16_t Memory::peekword(uint16_t address) const {
    // An odd address means the word that holds it: >0103 reads >0102 and >0103. This also keeps
    // address + 1 inside the array.
    address &= 0xFFFE;
    return static_cast<uint16_t>(bytes_[address] << 8 | bytes_[address + 1u]);
}

void Memory::pokeword(uint16_t address, uint16_t value) {
    address &= 0xFFFE;
    bytes_[address] = static_cast<uint8_t>(value >> 8);
    bytes_[address + 1u] = static_cast<uint8_t>(value);
}

uint16_t Memory::deviceread(uint16_t address, bool source) {
    switch (address & 0xFFFE) {
    case kconsolein:
        if (!source) return 0;
        {
            int c = console_.read();
            return c < 0 ? 0xFFFF : static_cast<uint16_t>(c);
        }
    case kconsoleready: return console_.ready() ? 1 : 0;
    default: return 0;
    }
}

void Memory::devicewrite(uint16_t address, uint16_t value, bool byte) {
    if (byte) {
        if (address == kconsoleout) console_.write(static_cast<uint8_t>(value));
        return;
    }
    switch (address & 0xFFFE) {
    case kconsoleout: console_.write(static_cast<uint8_t>(value)); break;
    case kconsoleexit:
        // The first exit status stays; later writes do not replace it.
        if (!exit_) exit_ = value & 255;
        break;
    default: break;
    }
}

uint8_t Memory::readbyte(uint16_t address, bool source) {
    if (address >= kdevice) {
        uint16_t word = deviceread(address, source);
        // The even address gives the high byte, so the input 'A' (>0041) reads as 0 at >FFF2 and
        // as >41 at >FFF3.
        return static_cast<uint8_t>(address & 1 ? word : word >> 8);
    }
    return bytes_[address];
}

uint16_t Memory::readword(uint16_t address, bool source) {
    if (address >= kdevice) return deviceread(address, source);
    return peekword(address);
}

void Memory::writebyte(uint16_t address, uint8_t value) {
    if (address >= kdevice) {
        devicewrite(address, value, true);
        return;
    }
    bytes_[address] = value;
}

void Memory::writeword(uint16_t address, uint16_t value) {
    if (address >= kdevice) {
        devicewrite(address, value, false);
        return;
    }
    pokeword(address, value);
}

}  // namespace tms
