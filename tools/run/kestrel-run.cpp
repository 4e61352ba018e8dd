// kestrel-run: compiles C files with kestrel, assembles them with the run-time library and
// any assembly files given, and runs the program on the TMS9900 simulator, with this
// command's standard input and output as the program's console and the program's exit
// status as this command's.
//
//   kestrel-run [--limit N] [--asm PATH] [--stats] SOURCE... [kestrel options...]
//   kestrel-run --paths        shows the kestrel, kestrel-tms and runtime.s it would use
//
// Exit status: the program's (0 to 255), or kestrel-tms's 125 (run-time fault, the
// instruction limit included) and 126 (assembly error), or kCompileFailed when kestrel
// reported errors, or kCannotRun when this command could not do its work.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kCompileFailed = 123;
constexpr int kCannotRun = 127;

// kestrel takes names of at most this many characters; a longer one makes it read stdin.
constexpr std::size_t kMaxNameLength = 87;

const char* const kUsage =
    "usage: kestrel-run [--limit N] [--asm PATH] [--stats] SOURCE... [kestrel options...]\n"
    "  Compiles each C source (NAME.c) with kestrel in its own directory, assembles the\n"
    "  results and each assembly source (NAME.s) after the run-time library, and runs the\n"
    "  program with kestrel-tms. Arguments after the first source that start with '-' are\n"
    "  kestrel's options, for every C source; the others are sources.\n"
    "  --limit N (or the environment variable KESTREL_RUN_LIMIT) sets the instruction\n"
    "  limit, 0 for none; --asm PATH keeps the compiled assembly in the file PATH, or, when\n"
    "  PATH is a directory, as NAME.s there for each C source.\n"
    "  --stats writes kestrel-tms's counts after the run (see kestrel-tms --help).\n"
    "   or: kestrel-run --paths\n"
    "  Shows the kestrel, kestrel-tms and runtime.s that a run would use.\n";

struct Source {
    std::string name;  // as given
    bool c = false;    // compiled by kestrel, else assembled as it is
    fs::path compiled; // C: kestrel's output in the temporary directory
    fs::path kept;     // C: where its assembly is kept (--asm, or beside it when assembly fails)
};

struct Options {
    std::string limit;    // empty: kestrel-tms's default
    std::string asmpath;  // empty: none
    bool showpaths = false;
    std::vector<Source> sources;
    std::vector<std::string> kestrelargs;
    std::vector<std::string> tmsflags;  // flags passed on to "kestrel-tms run"
};

// The temporary directory of the run, removed also when the run ends early.
fs::path workpath;

void removework() {
    if (workpath.empty()) return;
    std::error_code error;
    fs::remove_all(workpath, error);
    workpath.clear();
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "kestrel-run: %s\n", message.c_str());
    removework();
    std::exit(kCannotRun);
}

bool isnumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool endswith(const std::string& text, const std::string& tail) {
    return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool ownoption(const std::string& arg) {
    return arg == "--limit" || arg == "--asm" || arg == "--stats" || arg == "--paths" || arg == "--help" ||
           arg == "-h";
}

// One argument after the kestrel-run options: a kestrel option or a source.
void takeargument(Options& options, const std::string& arg) {
    bool aftersource = !options.sources.empty();
    if (aftersource && ownoption(arg))
        fail("kestrel-run's option " + arg + " must come before the program (" + options.sources[0].name +
             "); only kestrel's options may follow it");
    if (arg.rfind("--", 0) == 0)
        fail("unknown option " + arg + " (kestrel's options are single letters, such as -r)\n" + kUsage);
    if (arg.size() > 1 && arg[0] == '-') {
        char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(arg[1])));
        if (letter == 'i' || letter == 'o')
            fail("kestrel-run names kestrel's input and output itself, so " + arg +
                 " is not taken: give the sources as arguments, and keep the assembly with --asm FILE");
        options.kestrelargs.push_back(arg);
        return;
    }
    Source source;
    source.name = arg;
    if (endswith(arg, ".c")) {
        source.c = true;
    } else if (!endswith(arg, ".s")) {
        fail(arg + " is not a source: a C source ends in .c, an assembly source in .s");
    }
    options.sources.push_back(source);
}

Options parseoptions(int argc, char** argv) {
    Options options;
    if (const char* limit = std::getenv("KESTREL_RUN_LIMIT"); limit != nullptr && *limit != 0)
        options.limit = limit;
    int i = 1;
    for (; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (arg == "--paths") {
            options.showpaths = true;
            return options;
        }
        // kestrel-tms's flags without a value, passed on as they are
        if (arg == "--stats") {
            options.tmsflags.push_back(arg);
            continue;
        }
        if (arg != "--limit" && arg != "--asm") break;
        if (i + 1 >= argc) fail("option " + arg + " needs a value\n" + kUsage);
        if (arg == "--limit") {
            options.limit = argv[++i];
        } else {
            options.asmpath = argv[++i];
        }
    }
    for (; i < argc; i++) takeargument(options, argv[i]);
    if (options.sources.empty()) fail(std::string("no program given\n") + kUsage);
    if (!options.limit.empty()) {
        bool number = isnumber(options.limit);
        errno = 0;
        if (number) std::strtoull(options.limit.c_str(), nullptr, 10);
        if (!number)
            fail("the instruction limit must be a decimal number, not \"" + options.limit + "\"");
        if (errno == ERANGE) fail("the instruction limit " + options.limit + " is too large; 0 means no limit");
    }
    return options;
}

// ---- Checking the sources ----------------------------------------------------------------

// The same file however it is named, for the checks that two names do not clash.
fs::path samefile(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    return error ? fs::absolute(path).lexically_normal() : canonical;
}

// Sets where each C source's assembly is kept, and refuses sources that clash: the same
// file twice, or a kept assembly that would overwrite a source.
void checksources(Options& options) {
    std::set<fs::path> seen;
    for (const Source& source : options.sources) {
        if (::access(source.name.c_str(), R_OK) != 0)
            fail("cannot read " + source.name + ": " + std::strerror(errno));
        if (!seen.insert(samefile(source.name)).second) fail(source.name + " is given twice");
    }
    std::size_t csources = 0;
    for (const Source& source : options.sources) csources += source.c ? 1 : 0;

    bool intodirectory = false;
    if (!options.asmpath.empty()) {
        std::error_code error;
        intodirectory = fs::is_directory(options.asmpath, error);
        if (csources == 0) fail("--asm " + options.asmpath + ": there is no C source to keep the assembly of");
        if (!intodirectory && csources > 1)
            fail("--asm " + options.asmpath + " is not a directory, so it can keep the assembly of one C " +
                 "source only; with several, give a directory");
    }
    std::set<fs::path> kept;
    for (Source& source : options.sources) {
        if (!source.c) continue;
        fs::path name = fs::path(source.name).filename().replace_extension(".s");
        if (options.asmpath.empty()) {
            source.kept = fs::path(source.name).replace_extension(".s");
        } else {
            source.kept = intodirectory ? fs::path(options.asmpath) / name : fs::path(options.asmpath);
        }
        fs::path target = samefile(source.kept);
        if (seen.count(target))
            fail("the assembly of " + source.name + " would be kept in " + source.kept.string() +
                 ", which is a source of this run: rename one of them" +
                 (options.asmpath.empty() ? "" : ", or give --asm another place"));
        if (!kept.insert(target).second)
            fail("two C sources named " + fs::path(source.name).filename().string() +
                 " would keep their assembly in the same file " + source.kept.string());
    }
}

// ---- Finding the tools -------------------------------------------------------------------

fs::path exedirectory() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path();
}

std::optional<fs::path> firstexisting(const std::vector<fs::path>& candidates, int mode) {
    for (const fs::path& candidate : candidates) {
        if (candidate.empty()) continue;
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), mode) == 0)
            return candidate;
    }
    return std::nullopt;
}

// Beside this program (the build tree and an installed bin/ alike), else the build tree
// this program was configured in.
fs::path findtool(const fs::path& exedir, const char* name, const std::vector<fs::path>& extra) {
    std::vector<fs::path> candidates;
    if (!exedir.empty()) candidates.push_back(exedir / name);
    for (const fs::path& dir : extra) candidates.push_back(dir / name);
    if (auto found = firstexisting(candidates, X_OK)) return *found;
    fail(std::string("cannot find ") + name);
}

fs::path findruntime(const fs::path& exedir) {
    std::vector<fs::path> candidates;
    if (!exedir.empty()) candidates.push_back(exedir.parent_path() / "share/kestrel/runtime.s");
    candidates.push_back(fs::path(KESTREL_SOURCE_DIR) / "runtime/runtime.s");
    if (auto found = firstexisting(candidates, R_OK)) return *found;
    fail("cannot find the run-time library runtime.s");
}

// ---- Running a child ---------------------------------------------------------------------

// Runs path with the argument vector, in the directory cwd unless it is empty; the child's
// standard streams are redirected to the named files where a name is given. Returns the
// wait status.
int runchild(const fs::path& path, const std::vector<std::string>& args, const char* in,
             const char* out, const char* err, const fs::path& cwd = {}) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // While the child runs, an interrupt ends the child and this process cleans up after it.
    struct sigaction ignore {}, oldint {}, oldquit {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldint);
    sigaction(SIGQUIT, &ignore, &oldquit);

    pid_t pid = fork();
    if (pid < 0) fail(std::string("cannot start a process: ") + std::strerror(errno));
    if (pid == 0) {
        sigaction(SIGINT, &oldint, nullptr);
        sigaction(SIGQUIT, &oldquit, nullptr);
        auto redirect = [](const char* name, int fd, int flags) {
            if (name == nullptr) return;
            int opened = ::open(name, flags, 0600);
            if (opened < 0 || ::dup2(opened, fd) < 0) _exit(kCannotRun);
            ::close(opened);
        };
        redirect(in, 0, O_RDONLY);
        redirect(out, 1, O_WRONLY | O_CREAT | O_TRUNC);
        redirect(err, 2, O_WRONLY | O_CREAT | O_TRUNC);
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) {
            std::fprintf(stderr, "kestrel-run: cannot enter %s: %s\n", cwd.c_str(), std::strerror(errno));
            _exit(kCannotRun);
        }
        ::execv(path.c_str(), argv.data());
        std::fprintf(stderr, "kestrel-run: cannot run %s: %s\n", path.c_str(), std::strerror(errno));
        _exit(kCannotRun);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) fail(std::string("cannot wait for a process: ") + std::strerror(errno));
    }
    sigaction(SIGINT, &oldint, nullptr);
    sigaction(SIGQUIT, &oldquit, nullptr);
    return status;
}

int exitcode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return kCannotRun;
}

// ---- Temporary files ---------------------------------------------------------------------

// A directory for the compiled assembly and the tools' messages, removed at the end.
struct WorkDirectory {
    fs::path path;

    WorkDirectory() {
        std::vector<std::string> bases;
        if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != 0) bases.emplace_back(tmp);
        bases.emplace_back("/tmp");
        for (const std::string& base : bases) {
            std::error_code error;
            std::string pattern = fs::absolute(base, error).string() + "/kestrel-run.XXXXXX";
            // room for the names inside, such as the source link "c12345.c"
            if (error || pattern.size() + 16 > kMaxNameLength) continue;
            std::vector<char> buffer(pattern.begin(), pattern.end());
            buffer.push_back(0);
            if (::mkdtemp(buffer.data()) != nullptr) {
                path = buffer.data();
                workpath = path;
                return;
            }
        }
        fail("cannot create a temporary directory");
    }
    ~WorkDirectory() { removework(); }
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;
};

std::string readfile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> readlines(const fs::path& path) {
    std::istringstream in(readfile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// ---- Compiling ---------------------------------------------------------------------------

// The error count of kestrel's closing summary on its standard output, if it wrote one: the
// number that starts the line "N <blanks> error(s) found.".
std::optional<long> errorcount(const std::string& summary) {
    std::istringstream in(summary);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t text = line.find("error(s) found.");
        if (text == std::string::npos) continue;
        std::istringstream fields(line.substr(0, text));
        long count = 0;
        std::string rest;
        if (fields >> count && !(fields >> rest)) return count;
    }
    return std::nullopt;
}

// The boxed error reports that kestrel copies into its output.
std::string errorblocks(const std::string& assembly) {
    static const std::string box = " ************************************ ";
    std::istringstream in(assembly);
    std::string line, blocks;
    bool inside = false;
    while (std::getline(in, line)) {
        bool edge = line == box;
        if (edge || inside) blocks += line + "\n";
        if (edge) inside = !inside;
    }
    return blocks;
}

// Compiles one C source into source.compiled, in the source's directory so that kestrel
// finds its include files; returns whether kestrel reported no error, after showing why not.
bool compile(const fs::path& kestrel, const Options& options, const WorkDirectory& work, int index,
             Source& source) {
    fs::path directory = fs::absolute(source.name).parent_path();
    // kestrel reads standard input in place of a name it cannot take: hand it a short one.
    std::string input = fs::path(source.name).filename().string();
    if (input.size() > kMaxNameLength) {
        fs::path link = work.path / ("c" + std::to_string(index) + ".c");
        std::error_code error;
        fs::create_symlink(fs::absolute(source.name), link, error);
        if (error) fail("cannot link " + source.name + " into the temporary directory");
        input = link.string();
    }
    source.compiled = work.path / ("c" + std::to_string(index) + ".s");

    std::vector<std::string> args{"kestrel"};
    args.insert(args.end(), options.kestrelargs.begin(), options.kestrelargs.end());
    args.push_back("-i" + input);
    args.push_back("-o" + source.compiled.string());
    fs::path summary = work.path / "summary.txt";
    fs::path console = work.path / "console.txt";
    int status = runchild(kestrel, args, "/dev/null", summary.c_str(), console.c_str(), directory);

    // The exit status after reported errors may be 0 or not: the summary's count decides.
    std::optional<long> errors = errorcount(readfile(summary));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && errors && *errors == 0) return true;

    std::string blocks = errorblocks(readfile(source.compiled));
    if (!blocks.empty()) {
        std::fputs(blocks.c_str(), stderr);
    } else {
        std::fputs(readfile(console).c_str(), stderr);
        std::fputc('\n', stderr);
    }
    if (errors && *errors != 0) {
        std::fprintf(stderr, "kestrel-run: %s: %ld error(s) found; not run\n", source.name.c_str(), *errors);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "kestrel-run: %s: kestrel failed with status %d; not run\n", source.name.c_str(),
                     exitcode(status));
    } else {
        std::fprintf(stderr, "kestrel-run: %s: kestrel wrote no summary; not run\n", source.name.c_str());
    }
    return false;
}

// Copies the compiled assembly of a C source to where it is kept; returns why not, if not.
std::string keep(const Source& source) {
    std::error_code error;
    fs::copy_file(source.compiled, source.kept, fs::copy_options::overwrite_existing, error);
    return error ? "cannot write " + source.kept.string() + ": " + error.message() : "";
}

// ---- Explaining assembler errors ---------------------------------------------------------

// One file given to the assembler, with its lines for the explanations.
struct AsmInput {
    std::string name;              // as given to kestrel-tms, and so as its messages name it
    const Source* source;          // null for the run-time library
    std::vector<std::string> lines;
};

// The symbol that kestrel writes for a C name: upper case, '_' as '#', six characters.
std::string symbolof(const std::string& cname) {
    std::string symbol;
    for (char c : cname.substr(0, 6))
        symbol += c == '_' ? '#' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return symbol;
}

// The C spelling of a symbol: the first name in the C text that kestrel writes as that
// symbol, else the symbol in lower case, which is how kestrel's console names a function.
std::string cname(const std::string& symbol, const std::string& ctext) {
    std::size_t i = 0;
    while (i < ctext.size()) {
        char c = ctext[i];
        if (c == '/' && i + 1 < ctext.size() && ctext[i + 1] == '*') {
            std::size_t end = ctext.find("*/", i + 2);
            i = end == std::string::npos ? ctext.size() : end + 2;
        } else if (c == '"' || c == '\'') {
            for (i++; i < ctext.size() && ctext[i] != c && ctext[i] != '\n'; i++)
                if (ctext[i] == '\\') i++;
            i++;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t start = i;
            while (i < ctext.size() && (std::isalnum(static_cast<unsigned char>(ctext[i])) || ctext[i] == '_')) i++;
            std::string name = ctext.substr(start, i - start);
            if (symbolof(name) == symbol) return name;
        } else {
            i++;
        }
    }
    std::string lower;
    for (char ch : symbol) lower += ch == '#' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return lower;
}

// The label and the mnemonic of an assembly line; both empty for a comment.
std::pair<std::string, std::string> fields(const std::string& line) {
    if (line.empty() || line[0] == '*') return {};
    std::istringstream in(line);
    std::string label, mnemonic;
    if (line[0] != ' ' && line[0] != '\t') in >> label;
    in >> mnemonic;
    if (mnemonic.rfind('*', 0) == 0) mnemonic.clear();
    return {label, mnemonic};
}

// The function of kestrel's output that line number (from 1) lies in: the nearest label above
// it that stands alone on its line and labels code. kestrel's own labels start with C$, and
// a global's initial values (DATA, BYTE) are not code.
std::string functionat(const std::vector<std::string>& lines, std::size_t number) {
    for (std::size_t i = std::min(number, lines.size()); i-- > 0;) {
        auto [label, mnemonic] = fields(lines[i]);
        if (label.empty() || !mnemonic.empty() || label.rfind("C$", 0) == 0) continue;
        std::string next;
        for (std::size_t j = i + 1; j < lines.size() && next.empty(); j++) next = fields(lines[j]).second;
        static const std::set<std::string> data{"DATA", "BYTE", "TEXT", "BSS", "EVEN", "EQU"};
        if (!data.count(next)) return label;
    }
    return {};
}

bool defines(const AsmInput& input, const std::string& symbol) {
    for (const std::string& line : input.lines)
        if (fields(line).first == symbol) return true;
    return false;
}

// Writes the assembler's messages with what a C programmer needs to mend them: the C
// function that uses an undefined name, and the file that defines it without exporting it.
void explain(const std::string& messages, const std::vector<AsmInput>& inputs) {
    std::vector<std::string> hints;
    std::set<std::string> hinted;
    std::istringstream in(messages);
    for (std::string line; std::getline(in, line);) {
        // FILE:LINE: message: the text of the line
        const AsmInput* input = nullptr;
        std::size_t at = 0;
        for (const AsmInput& candidate : inputs) {
            const std::string& name = candidate.name;
            if (line.compare(0, name.size(), name) != 0 || line.size() <= name.size() || line[name.size()] != ':')
                continue;
            std::size_t digits = name.size() + 1;
            while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) digits++;
            if (digits > name.size() + 1 && line.compare(digits, 2, ": ") == 0 &&
                (input == nullptr || name.size() > input->name.size())) {
                input = &candidate;
                at = digits + 2;
            }
        }
        static const std::string undefined = "undefined symbol ";
        if (input == nullptr || line.compare(at, undefined.size(), undefined) != 0) {
            std::fprintf(stderr, "%s\n", line.c_str());
            continue;
        }
        std::size_t number = std::stoul(line.substr(input->name.size() + 1));
        std::size_t symbolstart = at + undefined.size();
        std::size_t symbolend = line.find_first_of(" :", symbolstart);
        if (symbolend == std::string::npos) symbolend = line.size();
        std::string symbol = line.substr(symbolstart, symbolend - symbolstart);
        std::size_t messageend = symbolend;
        if (line.compare(messageend, 2, " (") == 0) {
            std::size_t close = line.find(')', messageend);
            if (close != std::string::npos) messageend = close + 1;
        }
        static const std::string nodefinition = " (REF'd, but no file DEFs it)";
        bool nodef = line.compare(symbolend, nodefinition.size(), nodefinition) == 0;

        std::string note;
        if (input->source != nullptr && input->source->c) {
            std::string ctext = readfile(input->source->name);
            std::string mnemonic = number >= 1 && number <= input->lines.size() ? fields(input->lines[number - 1]).second : "";
            if (mnemonic == "DEF") {
                note = ", named by entry in " + input->source->name + ", which does not define it";
            } else if (std::string function = functionat(input->lines, number - 1); !function.empty()) {
                note = ", used by the function " + cname(function, ctext) + " of " + input->source->name;
            }
        }
        std::fprintf(stderr, "%s%s%s\n", line.substr(0, messageend).c_str(), note.c_str(),
                     line.substr(messageend).c_str());

        if (!nodef || !hinted.insert(symbol).second) continue;
        if (symbol == "MAIN" && input->source == nullptr) {
            hints.push_back("no source of the run defines main");
            continue;
        }
        for (const AsmInput& other : inputs) {
            if (&other == input || other.source == nullptr || !defines(other, symbol)) continue;
            if (other.source->c) {
                hints.push_back(other.source->name + " defines " + cname(symbol, readfile(other.source->name)) +
                                " but does not export it: name it in an entry declaration there");
            } else {
                hints.push_back(other.source->name + " defines " + symbol + " but does not export it: add DEF " +
                                symbol + " there");
            }
        }
    }
    for (const std::string& hint : hints) std::fprintf(stderr, "kestrel-run: %s\n", hint.c_str());
}

// Assembles the files without running them; returns the status and the messages.
std::pair<int, std::string> assemble(const fs::path& tms, const WorkDirectory& work, const std::vector<AsmInput>& inputs) {
    std::vector<std::string> args{"kestrel-tms", "asm"};
    for (const AsmInput& input : inputs) args.push_back(input.name);
    fs::path messages = work.path / "assembler.txt";
    int status = runchild(tms, args, "/dev/null", "/dev/null", messages.c_str());
    return {exitcode(status), readfile(messages)};
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parseoptions(argc, argv);
    fs::path exedir = exedirectory();
    fs::path builddir = KESTREL_BINARY_DIR;
    fs::path kestrel = findtool(exedir, "kestrel", {builddir});
    fs::path tms = findtool(exedir, "kestrel-tms", {exedir / "tools/tms", builddir, builddir / "tools/tms"});
    fs::path runtime = findruntime(exedir);
    if (options.showpaths) {
        std::printf("kestrel: %s\nkestrel-tms: %s\nruntime: %s\n", kestrel.c_str(), tms.c_str(),
                    runtime.c_str());
        return 0;
    }
    checksources(options);

    WorkDirectory work;
    bool compiled = true;
    for (std::size_t i = 0; i < options.sources.size(); i++)
        if (options.sources[i].c && !compile(kestrel, options, work, static_cast<int>(i) + 1, options.sources[i]))
            compiled = false;
    if (!compiled) return kCompileFailed;

    // With --asm, the kept files are what is assembled, so the assembler's messages name them.
    bool keptalready = !options.asmpath.empty();
    std::vector<AsmInput> inputs{{runtime.string(), nullptr, {}}};
    for (const Source& source : options.sources) {
        if (source.c && keptalready)
            if (std::string why = keep(source); !why.empty()) fail(why);
        fs::path file = !source.c ? fs::path(source.name) : keptalready ? source.kept : source.compiled;
        inputs.push_back({file.string(), &source, {}});
    }

    auto [status, messages] = assemble(tms, work, inputs);
    if (status != 0) {
        // Keep the assembly beside each C source and assemble again, for messages that name it.
        // One that cannot be kept stays the temporary file, which the messages then name.
        std::vector<std::string> unkept;
        if (!keptalready) {
            for (std::size_t i = 1; i < inputs.size(); i++) {
                const Source& source = *inputs[i].source;
                if (!source.c) continue;
                if (std::string why = keep(source); !why.empty()) {
                    unkept.push_back("the assembly of " + source.name + " is not kept (" + why +
                                     "); the messages name " + inputs[i].name + ", which is removed now");
                    continue;
                }
                inputs[i].name = source.kept.string();
            }
            std::tie(status, messages) = assemble(tms, work, inputs);
        }
        for (AsmInput& input : inputs) input.lines = readlines(input.name);
        explain(messages, inputs);
        for (std::size_t i = 1; i < inputs.size(); i++)
            if (inputs[i].source->c && inputs[i].name == inputs[i].source->kept.string())
                std::fprintf(stderr, "kestrel-run: the assembly of %s is kept in %s\n",
                             inputs[i].source->name.c_str(), inputs[i].name.c_str());
        for (const std::string& why : unkept)
            std::fprintf(stderr, "kestrel-run: %s\n", why.c_str());
        std::fprintf(stderr, "kestrel-run: the program does not assemble; not run\n");
        return status != 0 ? status : kCannotRun;
    }

    std::vector<std::string> args{"kestrel-tms", "run"};
    args.insert(args.end(), options.tmsflags.begin(), options.tmsflags.end());
    if (!options.limit.empty()) {
        args.push_back("--limit");
        // kestrel-tms always counts: 0, no limit, is the most it can count
        args.push_back(std::strtoull(options.limit.c_str(), nullptr, 10) == 0 ? std::to_string(UINT64_MAX)
                                                                              : options.limit);
    }
    for (const AsmInput& input : inputs) args.push_back(input.name);
    std::fflush(stdout);
    return exitcode(runchild(tms, args, nullptr, nullptr, nullptr));
}
