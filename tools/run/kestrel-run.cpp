// kestrel-run: compiles one C file with kestrel, assembles it with the run-time library and
// runs it on the TMS9900 simulator, with this command's standard input and output as the
// program's console and the program's exit status as this command's.
//
//   kestrel-run [--limit N] [--asm FILE] [--stats] PROGRAM.c [kestrel options...]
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

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kCompileFailed = 123;
constexpr int kCannotRun = 127;

// kestrel takes names of at most this many characters; a longer one makes it read stdin.
constexpr std::size_t kMaxNameLength = 87;

const char* const kUsage =
    "usage: kestrel-run [--limit N] [--asm FILE] [--stats] PROGRAM.c [kestrel options...]\n"
    "  Compiles PROGRAM.c with kestrel, assembles it after the run-time library and runs it\n"
    "  with kestrel-tms. --limit N (or the environment variable KESTREL_RUN_LIMIT) sets the\n"
    "  instruction limit; --asm FILE keeps a copy of the compiled assembly in FILE.\n"
    "  --stats writes kestrel-tms's counts after the run (see kestrel-tms --help).\n"
    "   or: kestrel-run --paths\n"
    "  Shows the kestrel, kestrel-tms and runtime.s that a run would use.\n";

struct Options {
    std::string limit;    // empty: kestrel-tms's default
    std::string asmcopy;  // empty: no copy
    bool showpaths = false;
    std::string program;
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
        if (arg.rfind("--", 0) != 0) break;
        // kestrel-tms's flags without a value, passed on as they are
        if (arg == "--stats") {
            options.tmsflags.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) fail("option " + arg + " needs a value\n" + kUsage);
        if (arg == "--limit") {
            options.limit = argv[++i];
        } else if (arg == "--asm") {
            options.asmcopy = argv[++i];
        } else {
            fail("unknown option " + arg + "\n" + kUsage);
        }
    }
    if (i >= argc) fail(std::string("no program given\n") + kUsage);
    options.program = argv[i++];
    for (; i < argc; i++) options.kestrelargs.emplace_back(argv[i]);
    if (!options.limit.empty() && !isnumber(options.limit))
        fail("the instruction limit must be a decimal number, not \"" + options.limit + "\"");
    return options;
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

// Runs path with the argument vector; the child's standard streams are redirected to the
// named files where a name is given. Returns the wait status.
int runchild(const fs::path& path, const std::vector<std::string>& args, const char* in,
             const char* out, const char* err) {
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

// A directory for the compiled assembly and kestrel's console text, removed at the end.
struct WorkDirectory {
    fs::path path;

    WorkDirectory() {
        std::vector<std::string> bases;
        if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != 0) bases.emplace_back(tmp);
        bases.emplace_back("/tmp");
        for (const std::string& base : bases) {
            std::string pattern = base + "/kestrel-run.XXXXXX";
            // the longest name inside is that of the source link, "program.c"
            if (pattern.size() + 10 > kMaxNameLength) continue;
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

// Compiles the program into asmfile; returns 0, or the status to end with after showing why.
int compile(const fs::path& kestrel, const Options& options, const WorkDirectory& work,
            const fs::path& asmfile) {
    if (::access(options.program.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "kestrel-run: cannot read %s: %s\n", options.program.c_str(),
                     std::strerror(errno));
        return kCannotRun;
    }
    // kestrel reads standard input in place of a name it cannot take: hand it a short one.
    std::string source = options.program;
    if (source.size() > kMaxNameLength) {
        fs::path link = work.path / "program.c";
        std::error_code error;
        fs::create_symlink(fs::absolute(options.program), link, error);
        if (error) fail("cannot link the program into the temporary directory");
        source = link.string();
    }

    std::vector<std::string> args{"kestrel"};
    args.insert(args.end(), options.kestrelargs.begin(), options.kestrelargs.end());
    args.push_back("-i" + source);
    args.push_back("-o" + asmfile.string());
    fs::path summary = work.path / "summary.txt";
    fs::path console = work.path / "console.txt";
    int status = runchild(kestrel, args, "/dev/null", summary.c_str(), console.c_str());

    std::optional<long> errors = errorcount(readfile(summary));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && errors && *errors == 0) return 0;

    std::string blocks = errorblocks(readfile(asmfile));
    if (!blocks.empty()) {
        std::fputs(blocks.c_str(), stderr);
    } else {
        std::fputs(readfile(console).c_str(), stderr);
        std::fputc('\n', stderr);
    }
    if (errors && *errors != 0) {
        std::fprintf(stderr, "kestrel-run: %s: %ld error(s) found; not run\n", options.program.c_str(),
                     *errors);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "kestrel-run: %s: kestrel failed with status %d; not run\n",
                     options.program.c_str(), exitcode(status));
    } else {
        std::fprintf(stderr, "kestrel-run: %s: kestrel wrote no summary; not run\n",
                     options.program.c_str());
    }
    return kCompileFailed;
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

    WorkDirectory work;
    fs::path asmfile = work.path / "program.s";
    if (int status = compile(kestrel, options, work, asmfile); status != 0) return status;
    if (!options.asmcopy.empty()) {
        std::error_code error;
        fs::copy_file(asmfile, options.asmcopy, fs::copy_options::overwrite_existing, error);
        if (error) fail("cannot write " + options.asmcopy + ": " + error.message());
    }

    std::vector<std::string> args{"kestrel-tms", "run"};
    args.insert(args.end(), options.tmsflags.begin(), options.tmsflags.end());
    if (!options.limit.empty()) {
        args.push_back("--limit");
        args.push_back(options.limit);
    }
    args.push_back(runtime.string());
    args.push_back(asmfile.string());
    std::fflush(stdout);
    return exitcode(runchild(tms, args, nullptr, nullptr, nullptr));
}
