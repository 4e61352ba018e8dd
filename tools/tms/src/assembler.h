// The assembler: source files in, one 64 KiB memory image out.
//
// Pass 1 reads each file in turn, places its statements one after another from the end of
// the previous file (each file starting at an even address, the first at >0100) and enters
// its labels in the file's own symbol table. Between the passes the DEF'd symbols of all
// files form the global table. Pass 2 evaluates every operand and writes the words.
// A symbol is local to its file unless it is DEF'd; another file sees it through REF.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tms {

constexpr uint16_t kloadaddress = 0x0100;  // where the first file is placed
constexpr uint16_t kdevicebase = 0xFFF0;   // the console device; the image ends below it

struct AsmError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text;  // the line as written
};

// "FILE:LINE: message: text"
std::string formaterror(const AsmError& error);

// What one file places in the image: instructions are code; DATA, BYTE, TEXT, BSS and the
// bytes skipped to align are data.
struct FileBytes {
    std::string name;
    uint32_t code = 0;
    uint32_t data = 0;
};

struct Image {
    std::vector<uint8_t> memory = std::vector<uint8_t>(0x10000);
    uint16_t begin = kloadaddress;
    uint16_t end = kloadaddress;               // one past the last byte placed
    std::map<std::string, uint16_t> globals;   // the DEF'd symbols of all files
    std::vector<FileBytes> files;              // in the order of placement
    std::optional<uint16_t> symbol(const std::string& name) const;
};

class Assembler {
public:
    Assembler();
    ~Assembler();
    Assembler(const Assembler&) = delete;
    Assembler& operator=(const Assembler&) = delete;

    // Adds a file in the order of placement.
    void addfile(std::string name, std::string_view text);

    // Assembles and links all files; true when no error was found.
    bool assemble();

    // The errors in file order, then line order.
    const std::vector<AsmError>& errors() const { return errors_; }
    const Image& image() const { return image_; }

    // The address of a symbol as a file sees it, for tests and listings.
    std::optional<uint16_t> lookup(const std::string& file, const std::string& name) const;

private:
    struct Unit;
    struct Statement;

    void pass1(Unit& unit, uint32_t base);
    void statement1(Unit& unit, int line, uint32_t& lc);
    void link();
    void pass2(Unit& unit);
    void encode(Unit& unit, const Statement& st);
    void error(const Unit& unit, int line, const std::string& message);

    std::vector<Unit> units_;
    std::vector<AsmError> errors_;
    Image image_;
    // The first statement that does not fit below the device, if one does not.
    const Unit* overflowunit_ = nullptr;
    int overflowline_ = 0;
};

}  // namespace tms
