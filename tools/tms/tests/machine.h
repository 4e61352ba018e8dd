// A machine for instruction tests: the code assembled at >0100, the workspace at >8000,
// and machine states written as text.
//
// A state text is a list of blank-separated items:
//   R3=00FF      a workspace register (hexadecimal)
//   @9000=1234   a memory word
//   PC=0104 WP=A000 ST=C00F
//   L> A> EQ C OV OP X   status bits
// Given before a run, the items set the machine; after it, the listed registers, words,
// PC and WP are compared, and the status bits are compared exactly (all that are not
// listed must be clear), or ST=xxxx compares the whole status register.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "assembler.h"
#include "console.h"
#include "cpu.h"
#include "memory.h"

namespace tmstest {

constexpr uint16_t kworkspace = 0x8000;

inline uint16_t statusbit(const std::string& name) {
    if (name == "L>") return tms::kstlgt;
    if (name == "A>") return tms::kstagt;
    if (name == "EQ") return tms::kstEQ;
    if (name == "C") return tms::kstC;
    if (name == "OV") return tms::kstOV;
    if (name == "OP") return tms::kstOP;
    if (name == "X") return tms::kstX;
    ADD_FAILURE() << "no status bit " << name;
    return 0;
}

struct Machine {
    tms::StringConsole console;
    tms::Memory memory{console};
    tms::Cpu cpu{memory};
    uint16_t end = 0;  // one past the assembled code

    explicit Machine(const std::string& code, std::string input = {}) : console(std::move(input)) {
        std::string source;
        std::istringstream lines(code);
        for (std::string line; std::getline(lines, line);) source += "       " + line + "\n";
        tms::Assembler assembler;
        assembler.addfile("t.s", source);
        if (!assembler.assemble()) ADD_FAILURE() << tms::formaterror(assembler.errors().front());
        memory.load(assembler.image().memory);
        end = assembler.image().end;
        cpu.setimage(assembler.image().begin, end);
        cpu.pc = tms::kloadaddress;
        cpu.wp = kworkspace;
    }

    void set(const std::string& state) {
        std::istringstream items(state);
        for (std::string item; items >> item;) {
            size_t eq = item.find('=');
            if (eq == std::string::npos) {
                cpu.st |= statusbit(item);
                continue;
            }
            std::string key = item.substr(0, eq);
            auto value = static_cast<uint16_t>(std::stoul(item.substr(eq + 1), nullptr, 16));
            if (key[0] == 'R') cpu.setreg(static_cast<unsigned>(std::stoul(key.substr(1))), value);
            else if (key[0] == '@') memory.pokeword(static_cast<uint16_t>(std::stoul(key.substr(1), nullptr, 16)), value);
            else if (key == "PC") cpu.pc = value;
            else if (key == "WP") cpu.wp = value;
            else if (key == "ST") cpu.st = value;
            else ADD_FAILURE() << "bad state item " << item;
        }
    }

    void expect(const std::string& state) {
        std::istringstream items(state);
        uint16_t status = 0;
        bool wholestatus = false;
        for (std::string item; items >> item;) {
            size_t eq = item.find('=');
            if (eq == std::string::npos) {
                status |= statusbit(item);
                continue;
            }
            std::string key = item.substr(0, eq);
            auto value = static_cast<uint16_t>(std::stoul(item.substr(eq + 1), nullptr, 16));
            if (key[0] == 'R') {
                EXPECT_EQ(hex(cpu.reg(static_cast<unsigned>(std::stoul(key.substr(1))))), hex(value)) << key;
            } else if (key[0] == '@') {
                auto address = static_cast<uint16_t>(std::stoul(key.substr(1), nullptr, 16));
                EXPECT_EQ(hex(memory.peekword(address)), hex(value)) << key;
            } else if (key == "PC") {
                EXPECT_EQ(hex(cpu.pc), hex(value)) << "PC";
            } else if (key == "WP") {
                EXPECT_EQ(hex(cpu.wp), hex(value)) << "WP";
            } else if (key == "ST") {
                EXPECT_EQ(hex(cpu.st), hex(value)) << "ST";
                wholestatus = true;
            } else {
                ADD_FAILURE() << "bad state item " << item;
            }
        }
        if (!wholestatus) {
            EXPECT_EQ(flags(cpu.st & 0xFE00), flags(status)) << "status bits";
        }
    }

    static std::string hex(uint16_t value) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%04X", value);
        return buffer;
    }

    static std::string flags(uint16_t st) {
        std::string out;
        for (const char* name : {"L>", "A>", "EQ", "C", "OV", "OP", "X"})
            if (st & statusbit(name)) out += std::string(out.empty() ? "" : " ") + name;
        return out.empty() ? "(none)" : out;
    }
};

}  // namespace tmstest
