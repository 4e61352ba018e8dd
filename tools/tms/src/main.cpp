// kestrel-tms: assembles TMS9900 source files into one memory image and runs it.
//
//   kestrel-tms asm FILE.s...                       assemble and report errors
//   kestrel-tms run [--limit N] [--trace] [--stats] FILE.s...
//                                                   assemble and run from START
//
// Exit status: the program's own for "run"; 126 for assembly errors (and usage errors),
// nothing run; 125 for a run-time fault.

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "assembler.h"
#include "console.h"
#include "cpu.h"
#include "hex.h"
#include "opcodes.h"

namespace {

constexpr int kstatusfault = 125;
constexpr int kstatuserror = 126;
// The usage text spells this number out, so the two must change together.
constexpr uint64_t kdefaultlimit = 200000000;

// Returns the error status so that callers can write "return usage()"; the help option ignores it
// and returns 0.
int usage(std::ostream& out = std::cerr) {
    out << "usage: kestrel-tms asm FILE.s...\n"
           "       kestrel-tms run [--limit N] [--trace] [--stats] FILE.s...\n"
           "  asm assembles and links the files; run also runs them from START.\n"
           "  --limit N  stop the run after N instructions (default 200000000)\n"
           "  --trace    write each instruction to standard error before it runs\n"
           "  --stats    after the run, write to standard error the instructions executed,\n"
           "             the clock cycles by the TMS9900 data manual's times with no wait\n"
           "             states, and the code and data bytes of the program and of the\n"
           "             library (the first of two or more files), one \"stats NAME VALUE\"\n"
           "             line each\n";
    return kstatuserror;
}

// Returns false only when the file cannot be opened. Binary mode passes the bytes on unchanged,
// line endings included.
bool readfile(const std::string& name, std::string& text) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

void trace(const tms::Cpu& cpu) {
    // Asks the processor rather than reading memory at PC, because after an X instruction the next
    // word executed is the one X supplied.
    uint16_t word = cpu.nextword();
    const tms::OpInfo* op = tms::decodeopcode(word);
    std::cerr << "PC " << tms::hexword(cpu.pc) << "  WP " << tms::hexword(cpu.wp) << "  ST " << tms::hexword(cpu.st)
              << "  " << tms::hexword(word) << "  " << (op ? op->name : "(illegal)") << '\n';
}

// The figures of --stats, one "stats NAME VALUE" line each in a fixed order. With two or
// more files the first is the library, as kestrel-run and the documented commands give it.
void stats(const tms::Image& image, const tms::RunResult& result) {
    uint32_t bytes[2][2] = {};  // [library][data]
    for (size_t i = 0; i < image.files.size(); ++i) {
        // A single file is counted as the program, which leaves the library figures at zero.
        bool library = i == 0 && image.files.size() > 1;
        bytes[library][0] += image.files[i].code;
        bytes[library][1] += image.files[i].data;
    }
    std::cerr << "stats instructions " << result.executed << '\n'
              << "stats cycles " << result.cycles << '\n'
              << "stats program-code " << bytes[0][0] << '\n'
              << "stats program-data " << bytes[0][1] << '\n'
              << "stats library-code " << bytes[1][0] << '\n'
              << "stats library-data " << bytes[1][1] << '\n';
}

// Loads the image into fresh memory and runs it from START. Returns the program's status if it
// exited, and kstatusfault for any other stop, reaching the instruction limit included.
int run(const tms::Image& image, uint64_t limit, bool tracing, bool counting) {
    auto start = image.symbol("START");
    if (!start) {
        std::cerr << "kestrel-tms: no file DEFs START\n";
        return kstatuserror;
    }
    tms::StdConsole console;
    // The Cpu keeps a reference to this memory, so it must be declared first and outlive it.
    tms::Memory memory(console);
    memory.load(image.memory);
    tms::Cpu cpu(memory);
    // Until this is set the fetch range is empty, both bounds being 0. WP and ST are left at 0, so
    // only PC is prepared for the program.
    cpu.setimage(image.begin, image.end);
    cpu.pc = *start;
    // Without tracing the empty default callback is passed. The lambda holds cpu by reference,
    // which is fine because it is used only during this call.
    tms::RunResult result = tracing ? cpu.run(limit, [&cpu] { trace(cpu); }) : cpu.run(limit);
    // Flushed before anything below writes to standard error, so the program's output is not left
    // behind the fault message and the figures.
    console.flush();
    if (result.stop != tms::Stop::Exited) std::cerr << tms::faultmessage(result) << '\n';
    // The figures are written after a fault as well, covering the instructions executed up to it.
    if (counting) stats(image, result);
    return result.stop == tms::Stop::Exited ? result.status : kstatusfault;
}

}  // namespace

int main(int argc, char** argv) {
    // With the signal ignored, writing to a pipe whose reader has gone fails as an ordinary stream
    // error instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    std::string command = args[0];
    if (command == "--help" || command == "-h") {
        usage(std::cout);
        return 0;
    }
    if (command != "asm" && command != "run") return usage();

    uint64_t limit = kdefaultlimit;
    bool tracing = false;
    bool counting = false;
    std::vector<std::string> files;
    for (size_t i = 1; i < args.size(); ++i) {
        // A "--limit" with no value after it does not match here and falls through to the dash
        // test, which prints the usage. The run options given to "asm" end there too.
        if (command == "run" && args[i] == "--limit" && i + 1 < args.size()) {
            try {
                size_t used = 0;
                limit = std::stoull(args[++i], &used);
                // stoull stops quietly at trailing text and wraps a negative number to a huge one,
                // so "10x" is caught by the length and "-1" by its sign.
                if (used != args[i].size() || args[i][0] == '-') return usage();
            } catch (const std::exception&) {
                // stoull throws when there is no number at all or when it does not fit.
                return usage();
            }
        } else if (command == "run" && args[i] == "--trace") {
            tracing = true;
        } else if (command == "run" && args[i] == "--stats") {
            // Options may stand before, between or after the files. A lone "-" is too short for
            // this test and is taken as a file name.
            counting = true;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return usage();
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty()) return usage();

    tms::Assembler assembler;
    for (const std::string& file : files) {
        std::string text;
        // One unreadable file ends the command before anything is assembled.
        if (!readfile(file, text)) {
            std::cerr << "kestrel-tms: cannot read " << file << '\n';
            return kstatuserror;
        }
        assembler.addfile(file, text);
    }
    if (!assembler.assemble()) {
        for (const tms::AsmError& error : assembler.errors()) std::cerr << tms::formaterror(error) << '\n';
        return kstatuserror;
    }
    // START is looked up only by run, so "asm" succeeds for sources that do not define it.
    if (command == "asm") return 0;
    return run(assembler.image(), limit, tracing, counting);
}
