// The assembler and simulator on what the compiler really writes: tests/fixtures/program.c
// compiled under every combination of the options -a, -r, -p and -c.
//
// Remarks (-a), C-text comments and listings (-c) and the register spelling (-r) change
// the text but not the code, so those outputs must give one and the same image; -p
// (in-line pushes) changes the code. With the run-time library, every output must run
// to the same result: the program writes "A" and returns count + 200, where count ends as
// 5 * 2 - 127 = -117, so the exit status is 83.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assembler.h"
#include "console.h"
#include "cpu.h"

namespace {

std::string readfile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CompilerOutput : public testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/kestrel-tms-cc-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        for (int mask = 0; mask < 16; ++mask) {
            std::string options, name = "out";
            const char letters[] = "arpc";
            for (int bit = 0; bit < 4; ++bit) {
                if (!(mask & 1 << bit)) continue;
                options += std::string(" -") + letters[bit];
                name += letters[bit];
            }
            std::string command = "cd '" + dir + "' && '" + KESTREL_BINARY + "' -i" + TMS_FIXTURES +
                                  "/program.c -o" + name + ".s" + options + " </dev/null >/dev/null 2>&1";
            int status = std::system(command.c_str());
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
            outputs[name] = readfile(dir + "/" + name + ".s");
        }
    }

    static void TearDownTestSuite() { std::system(("rm -rf '" + dir + "'").c_str()); }

    static bool inlinepush(const std::string& name) { return name.find('p') != std::string::npos; }

    static std::string dir;
    static std::map<std::string, std::string> outputs;
};

std::string CompilerOutput::dir;
std::map<std::string, std::string> CompilerOutput::outputs;

TEST_F(CompilerOutput, EveryOptionCombinationAssembles) {
    ASSERT_EQ(outputs.size(), 16u);
    std::map<bool, std::vector<uint8_t>> images;  // by in-line push
    for (const auto& [name, text] : outputs) {
        tms::Assembler assembler;
        assembler.addfile(name + ".s", text);
        assembler.addfile("runtime-names.s", readfile(std::string(TMS_FIXTURES) + "/runtime-names.s"));
        ASSERT_TRUE(assembler.assemble()) << tms::formaterror(assembler.errors().front());
        const std::vector<uint8_t>& image = assembler.image().memory;
        auto [it, first] = images.emplace(inlinepush(name), image);
        if (!first) {
            EXPECT_TRUE(it->second == image) << name << " differs from the other outputs of its push form";
        }
    }
    EXPECT_FALSE(images[false] == images[true]);
}

TEST_F(CompilerOutput, EveryOptionCombinationRunsWithTheRuntimeLibrary) {
    std::string runtime = readfile(std::string(KESTREL_SOURCE) + "/runtime/runtime.s");
    if (runtime.empty()) GTEST_SKIP() << "no run-time library yet";
    for (const auto& [name, text] : outputs) {
        tms::Assembler assembler;
        assembler.addfile("runtime.s", runtime);
        assembler.addfile(name + ".s", text);
        assembler.addfile("outside.s", "       DEF  OUTSID\nOUTSID DATA 5\n");
        ASSERT_TRUE(assembler.assemble()) << tms::formaterror(assembler.errors().front());
        tms::StringConsole console;
        tms::Memory memory(console);
        memory.load(assembler.image().memory);
        tms::Cpu cpu(memory);
        cpu.setimage(assembler.image().begin, assembler.image().end);
        cpu.pc = *assembler.image().symbol("START");
        tms::RunResult result = cpu.run(1000000);
        ASSERT_EQ(result.stop, tms::Stop::Exited) << name << ": " << tms::faultmessage(result);
        EXPECT_EQ(result.status, 83) << name;
        EXPECT_EQ(console.output, "A") << name;
    }
}

}  // namespace
