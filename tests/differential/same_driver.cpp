// kestrel-same: runs two kestrel binaries on the same sources, under the same option sets
// and output routes, and compares everything they produce byte for byte.
//
//   kestrel-same OLD NEW [--count N] [--repo DIR] [--jobs J] [--first SEED]
//                [--sets "none;-c;..."] [--show N] [--keep DIR] [--no-repo]
//
// Each source is compiled four ways under every option set: to a file (-oFILE), to
// standard output, with -o/dev/full, and with standard output on /dev/full. Standard
// input is /dev/null, so every error report is answered by end of input.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "generator.h"

// Feeds sources, taken from a repository or made by a seeded generator, to an old and a new
// kestrel and reports where their results part. The command line becomes a Config, from which
// Driver::main builds the whole source list before a worker thread starts. Each worker then claims
// sources by index and compiles them in its own scratch folder with both binaries, for every
// option set and way. Differences are gathered under a lock, then printed and kept once the
// threads have joined. The exit status is 0 for no difference, 1 for some and 2 when the
// comparison could not be set up.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// One entry of the work list, of one of three kinds that Driver::one tests in this order: help
// set, path not empty, or else generated, where mode, seed and all decide the text.
struct Source {
    std::string label;  // how to name it in a report
    std::string path;   // a file of the repository, or empty for a generated one
    std::string mode;   // generated: valid, mixed, hostile
    std::uint64_t seed = 0;
    bool all = false;
    bool help = false;  // the -? case: no source at all
};

struct Result {
    std::string out, err, file;
    // Set only for the -oFILE way. Driver::one compares it ahead of the contents, so an empty file
    // and a missing one count as different.
    bool hasfile = false;
    // run also gives 2000 + error number when the binary could not be started, and 3000 when
    // waiting for it failed.
    int status = 0;  // exit status, or 1000 + signal
};

struct Way {
    const char* name;
    bool tofile;      // -o<work>/out.s
    bool devfull_o;   // -o/dev/full
    bool stdout_full; // standard output on /dev/full
};

// The -? case runs under the first entry alone, so that entry must leave standard output readable
// or the help text would go uncompared.
const Way kWays[] = {
    {"-oFILE", true, false, false},
    {"stdout", false, false, false},
    {"-o/dev/full", false, true, false},
    {"stdout on /dev/full", false, false, true},
};

// Carries the source text and both results in full, because the scratch files they came from are
// overwritten by the next run.
struct Difference {
    std::string source, options, way, text;
    std::string srctext;
    Result old, neu;
};

struct Config {
    std::string oldbin, newbin;
    long count = 5000;
    std::string repo;
    bool norepo = false;
    int jobs = 4;
    std::uint64_t first = 1;
    // Parallel to setnames: index k there is the printed name of the options at index k here.
    std::vector<std::vector<std::string>> sets;
    std::vector<std::string> setnames;
    int show = 3;
    std::string keep;
};

// Gives an empty string both for an empty file and for one that cannot be opened; a caller that
// must tell them apart passes exists.
std::string read_file(const std::string& path, bool* exists = nullptr)
{
    std::string s;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (exists) *exists = f != nullptr;
    if (!f) return s;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

bool write_file(const std::string& path, const std::string& text)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that the file is closed even after a short write, and its result
    // counts because buffered data may fail only when it is flushed.
    return std::fclose(f) == 0 && ok;
}

// Runs argv in dir with the given standard output and error files; returns the status.
int run(const std::vector<std::string>& argv, const std::string& dir, const std::string& out,
        const std::string& err)
{
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added. The output files are opened before this
    // change of folder, so a relative path for them would be taken from the parent's folder.
    posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
    std::vector<char*> args;
    // The pointers refer to the strings inside argv, which outlive the call. The cast only meets
    // the char* signature; posix_spawn does not change the strings.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // No PATH search takes place, and the child has already changed folder when the path is looked
    // up, which is why Driver::main makes both binary paths absolute.
    int rc = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return 2000 + rc;
    // a binary that loops or writes without end is stopped, the same way for both
    struct rlimit cpu = {20, 20};
    // 256 << 20 is 268435456 bytes, or 256 MiB. The limits are put on the child from here after it
    // has started; its pid stays valid until the waitpid below collects it, even if it has already
    // ended.
    struct rlimit size = {256 << 20, 256 << 20};
    prlimit(pid, RLIMIT_CPU, &cpu, nullptr);
    prlimit(pid, RLIMIT_FSIZE, &size, nullptr);
    int st = 0;
    // A signal that interrupts the wait is no result, so the wait is repeated; any other failure
    // means the child's status cannot be had.
    while (waitpid(pid, &st, 0) < 0)
        if (errno != EINTR) return 3000;
    if (WIFEXITED(st)) return WEXITSTATUS(st);
    return 1000 + WTERMSIG(st);
}

// Tests the ranges from the top down, since a lower test would also match the higher codes: 2002
// is a failed start with error 2, 1009 is signal 9, and 1 is a plain exit.
std::string status_text(int st)
{
    if (st >= 3000) return "lost";
    if (st >= 2000) return "could not start (" + std::string(std::strerror(st - 2000)) + ")";
    if (st >= 1000) return "killed by signal " + std::to_string(st - 1000);
    return "exit " + std::to_string(st);
}

// The first line where a and b differ, with its neighbours, for a report.
std::string first_difference(const std::string& what, const std::string& a, const std::string& b)
{
    // Ends at the first unequal byte, or at the shorter length when one text is a prefix of the
    // other.
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    std::size_t start = i == 0 ? std::string::npos : a.rfind('\n', i - 1);
    start = start == std::string::npos ? 0 : start + 1;
    int lineno = 1 + static_cast<int>(std::count(a.begin(), a.begin() + static_cast<long>(start), '\n'));
    // Shows up to three lines from start on. The same start serves both texts, because they are
    // equal up to i and start is never beyond i.
    auto piece = [&](const std::string& s) {
        std::string p;
        std::size_t pos = start;
        for (int n = 0; n < 3 && pos < s.size(); ++n) {
            std::size_t e = s.find('\n', pos);
            std::string l = s.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
            if (l.size() > 160) l = l.substr(0, 160) + "...";
            std::string shown;
            // Taken as unsigned char so that bytes from 128 up do not turn negative and pass for
            // control characters.
            for (unsigned char ch : l) {
                if (ch < 32 && ch != '\t') {
                    char b2[8];
                    std::snprintf(b2, sizeof b2, "\\x%02x", ch);
                    shown += b2;
                } else {
                    shown += static_cast<char>(ch);
                }
            }
            p += "      | " + shown + "\n";
            if (e == std::string::npos) break;
            pos = e + 1;
        }
        // Reached with nothing shown when this text stops just where the other goes on: for "a\n"
        // against "a\nb\n" start is 2, the end of the first.
        if (pos >= s.size() && p.empty()) p = "      (ends here)\n";
        return p;
    };
    return "    " + what + " differs from line " + std::to_string(lineno) + " (" + std::to_string(a.size()) +
           " and " + std::to_string(b.size()) + " bytes); old:\n" + piece(a) + "    new:\n" + piece(b);
}

// sources_, tmp_ and cfg_ are settled before the threads start and only read by them. next_ and
// cases_ are atomic, and diffs_ and ndiffs_ are changed under mu_; main reads these after the
// join.
class Driver {
public:
    explicit Driver(Config c) : cfg_(std::move(c)) {}
    int main();

private:
    void worker(int id);
    void one(const Source& s, const std::string& work);
    Result compile(const std::string& bin, const Source& s, const std::vector<std::string>& opts,
                   const Way& w, const std::string& work, const std::string& dir, const std::string& input);
    void record(Difference d);

    Config cfg_;
    std::vector<Source> sources_;
    std::atomic<std::size_t> next_{0};
    std::atomic<long> cases_{0};
    std::mutex mu_;
    std::vector<Difference> diffs_;
    long ndiffs_ = 0;
    std::string tmp_;
};

// Runs one binary once and loads all it produced into memory. Both binaries use the same file
// names in work, so the paths they are given cannot cause a difference, but the runs must follow
// one another.
Result Driver::compile(const std::string& bin, const Source& s, const std::vector<std::string>& opts,
                       const Way& w, const std::string& work, const std::string& dir,
                       const std::string& input)
{
    std::vector<std::string> argv = {bin};
    for (const auto& o : opts) argv.push_back(o);
    std::string outfile = work + "/out.s";
    if (!s.help) {
        argv.push_back("-i" + input);
        if (w.tofile) argv.push_back("-o" + outfile);
        if (w.devfull_o) argv.push_back("-o/dev/full");
    }
    // Without this, a file left by the run before would be taken for output of a binary that wrote
    // none.
    fs::remove(outfile);
    Result r;
    r.status = run(argv, dir, w.stdout_full ? "/dev/full" : work + "/stdout", work + "/stderr");
    // On /dev/full there is nothing to read back, so out stays empty for both binaries.
    if (!w.stdout_full) r.out = read_file(work + "/stdout");
    r.err = read_file(work + "/stderr");
    if (w.tofile) r.file = read_file(outfile, &r.hasfile);
    return r;
}

void Driver::record(Difference d)
{
    std::lock_guard<std::mutex> lock(mu_);
    ++ndiffs_;
    // Keeps the first 50 in full, which bounds the memory held, while ndiffs_ goes on counting.
    // Arrival order depends on the threads, so with more than 50 the kept selection may vary from
    // run to run.
    if (diffs_.size() < 50) diffs_.push_back(std::move(d));
}

// Prepares the source once, then compares the two binaries for each option set and way. One source
// stays with one worker from start to end, so its scratch files are not shared.
void Driver::one(const Source& s, const std::string& work)
{
    std::string dir, input, text;
    if (s.help) {
        dir = work;
    } else if (!s.path.empty()) {
        // in the source's own folder, so that its #include lines find their files
        fs::path p(s.path);
        dir = p.parent_path().string();
        input = p.filename().string();
        // Read only to be kept with a difference; the binaries open the file themselves.
        text = read_file(s.path);
    } else {
        kgen::Options o;
        o.all = s.all;
        text = s.mode == "valid" ? kgen::valid_program(s.seed, o)
             : s.mode == "mixed" ? kgen::mixed_program(s.seed, o)
                                 : kgen::hostile_program(s.seed);
        write_file(work + "/src.c", text);
        dir = work;
        input = "src.c";
    }
    // With the six default sets and four ways, a source makes 24 cases, hence 48 runs; the help
    // case makes one case.
    std::size_t nsets = s.help ? 1 : cfg_.sets.size();
    std::size_t nways = s.help ? 1 : std::size(kWays);
    for (std::size_t k = 0; k < nsets; ++k) {
        std::vector<std::string> opts = s.help ? std::vector<std::string>{"-?"} : cfg_.sets[k];
        std::string setname = s.help ? "-?" : cfg_.setnames[k];
        for (std::size_t wi = 0; wi < nways; ++wi) {
            const Way& w = kWays[wi];
            Result a = compile(cfg_.oldbin, s, opts, w, work, dir, input);
            Result b = compile(cfg_.newbin, s, opts, w, work, dir, input);
            ++cases_;
            // Collects every part that differs, so one case is recorded at most once however many
            // parts disagree.
            std::string why;
            if (a.status != b.status)
                why += "    exit status: old " + status_text(a.status) + ", new " + status_text(b.status) + "\n";
            if (a.hasfile != b.hasfile)
                why += std::string("    output file: written by ") + (a.hasfile ? "old" : "new") + " only\n";
            else if (a.file != b.file)
                why += first_difference("output file", a.file, b.file);
            if (a.out != b.out) why += first_difference("standard output", a.out, b.out);
            if (a.err != b.err) why += first_difference("standard error", a.err, b.err);
            if (!why.empty()) record({s.label, setname, w.name, why, text, a, b});
        }
    }
}

void Driver::worker(int id)
{
    std::string work = tmp_ + "/w" + std::to_string(id);
    fs::create_directories(work);
    // for the generated sources that include a file
    write_file(work + "/inc.h", "int incvar;\nincfn()\n{\n\treturn 7;\n}\n");
    for (;;) {
        // The atomic increment hands each index to exactly one worker; a worker stops at the first
        // index past the end.
        std::size_t i = next_++;
        if (i >= sources_.size()) break;
        one(sources_[i], work);
    }
}

int Driver::main()
{
    auto start = std::chrono::steady_clock::now();
    // Two paths that fail to start with the same error would give equal results and pass as the
    // same, so they are refused here.
    for (const auto* b : {&cfg_.oldbin, &cfg_.newbin}) {
        if (access(b->c_str(), X_OK) != 0) {
            std::fprintf(stderr, "kestrel-same: %s is not an executable file\n", b->c_str());
            return 2;
        }
    }
    cfg_.oldbin = fs::absolute(cfg_.oldbin).string();
    cfg_.newbin = fs::absolute(cfg_.newbin).string();

    if (!cfg_.norepo) {
        std::vector<std::string> files;
        fs::path repo = fs::absolute(cfg_.repo);
        for (const char* d : {"tests", "examples"}) {
            if (!fs::exists(repo / d)) continue;
            for (const auto& e : fs::recursive_directory_iterator(repo / d)) {
                if (!e.is_regular_file()) continue;
                std::string p = e.path().string();
                // Files in this folder are taken whatever their extension; elsewhere only .c files
                // are.
                bool regression = p.find("/tests/fuzz/regressions/") != std::string::npos;
                if (e.path().extension() == ".c" || regression) files.push_back(p);
            }
        }
        if (files.empty()) {
            std::fprintf(stderr, "kestrel-same: no sources under %s/tests and %s/examples\n",
                         repo.c_str(), repo.c_str());
            return 2;
        }
        // Directory iteration has no set order; sorting makes the work list the same for the same
        // tree.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            Source s;
            s.path = f;
            s.label = fs::relative(f, repo).string();
            sources_.push_back(s);
        }
        Source h;
        h.help = true;
        h.label = "(no source: -?)";
        sources_.push_back(h);
    }
    // half valid programs (a quarter of those with the known-bad constructs too),
    // three tenths mixed, a fifth hostile
    for (long k = 0; k < cfg_.count; ++k) {
        Source s;
        s.seed = cfg_.first + static_cast<std::uint64_t>(k);
        // The kind depends on the seed itself, not on its place in the run, so a seed gives the
        // same source whatever --first and --count are.
        int m = static_cast<int>(s.seed % 10);
        s.mode = m < 5 ? "valid" : m < 8 ? "mixed" : "hostile";
        // Seed 34 ends in 4, so it is valid, and 34 / 10 % 4 is 3, so all is set; seed 24 gives 2
        // and leaves it off.
        s.all = s.mode == "valid" && (s.seed / 10) % 4 == 3;
        s.label = "kestrel-gen " + s.mode + " " + std::to_string(s.seed) + (s.all ? " all" : "");
        sources_.push_back(s);
    }

    const char* base = std::getenv("TMPDIR");
    std::string t = std::string(base && *base ? base : "/tmp") + "/kestrel-same.XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable copy ending in a zero byte.
    std::vector<char> tb(t.begin(), t.end());
    tb.push_back('\0');
    if (!mkdtemp(tb.data())) {
        std::perror("kestrel-same: mkdtemp");
        return 2;
    }
    tmp_ = tb.data();

    std::vector<std::thread> threads;
    // i is captured by value, since the loop changes it while the threads are already running.
    for (int i = 0; i < cfg_.jobs; ++i) threads.emplace_back([this, i] { worker(i); });
    for (auto& th : threads) th.join();

    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("same: %ld cases compared, %ld differences (%zu sources, %zu option sets x %zu ways, "
                "%.0f s)\n",
                cases_.load(), ndiffs_, sources_.size(), cfg_.sets.size(), std::size(kWays), secs);
    // Undoes the threads' arrival order. Labels compare as text, so seed 10 comes before seed 9,
    // and the order within one source is not fixed.
    std::sort(diffs_.begin(), diffs_.end(), [](const Difference& a, const Difference& b) {
        return a.source < b.source;
    });
    int shown = 0;
    std::string keep = cfg_.keep;
    // Without --keep a folder is made only when there is something to put in it; if that fails,
    // keep stays empty and the differences are just printed.
    if (keep.empty() && !diffs_.empty()) {
        std::string k = std::string(base && *base ? base : "/tmp") + "/kestrel-same-diff.XXXXXX";
        std::vector<char> kb(k.begin(), k.end());
        kb.push_back('\0');
        if (mkdtemp(kb.data())) keep = kb.data();
    }
    for (std::size_t i = 0; i < diffs_.size(); ++i) {
        const Difference& d = diffs_[i];
        if (shown < cfg_.show) {
            std::printf("\n--- %s, options %s, %s:\n%s", d.source.c_str(), d.options.c_str(), d.way.c_str(),
                        d.text.c_str());
            ++shown;
        }
        if (!keep.empty()) {
            // Numbered from 1 in the sorted order, so folder 1 holds the first difference printed.
            std::string dir = keep + "/" + std::to_string(i + 1);
            fs::create_directories(dir);
            write_file(dir + "/source.c", d.srctext);
            write_file(dir + "/what",
                       d.source + "\noptions " + d.options + "\nway " + d.way + "\n" + d.text);
            for (const auto& [who, r] : {std::pair{"old", &d.old}, std::pair{"new", &d.neu}}) {
                write_file(dir + "/" + who + ".stdout", r->out);
                write_file(dir + "/" + who + ".stderr", r->err);
                if (r->hasfile) write_file(dir + "/" + who + ".s", r->file);
                write_file(dir + "/" + who + ".status", status_text(r->status) + "\n");
            }
        }
    }
    if (ndiffs_ > 0 && !keep.empty())
        std::printf("\nThe first %zu differences are kept in %s\n", diffs_.size(), keep.c_str());
    std::error_code ec;
    // The error_code form does not throw on a failed removal, so the exit status still reports the
    // comparison.
    fs::remove_all(tmp_, ec);
    return ndiffs_ == 0 ? 0 : 1;
}

// Splits at spaces only and drops empty words; there is no quoting, so an option holding a space
// cannot be given.
std::vector<std::string> split_words(const std::string& s)
{
    std::vector<std::string> w;
    std::string cur;
    for (char ch : s) {
        if (ch == ' ') {
            if (!cur.empty()) w.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) w.push_back(cur);
    return w;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: kestrel-same OLD NEW [--count N] [--repo DIR | --no-repo] [--jobs J] "
                 "[--first SEED]\n"
                 "                    [--sets \"none;-c;...\"] [--show N] [--keep DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Config c;
    std::vector<std::string> pos;
    std::string sets = "none;-c;-a;-r;-p;-r -p -a -c -t";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as it stands, even one starting with a dash, which lets --sets
        // accept "-c;-a". It advances i, so the loop does not see the value again; at the end of
        // the line it exits with status 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kestrel-same: %s needs a value\n", a.c_str());
                std::exit(usage());
            }
            return argv[++i];
        };
        if (a == "--count")
            c.count = std::atol(value().c_str());
        else if (a == "--repo")
            c.repo = value();
        else if (a == "--no-repo")
            c.norepo = true;
        else if (a == "--jobs")
            c.jobs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--first")
            c.first = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--sets")
            sets = value();
        else if (a == "--show")
            c.show = std::atoi(value().c_str());
        else if (a == "--keep")
            c.keep = value();
        else if (a.size() > 1 && a[0] == '-' && a[1] == '-')
            return usage();
        else
            pos.push_back(a);
    }
    if (pos.size() != 2) return usage();
    if (c.repo.empty() && !c.norepo) {
        std::fprintf(stderr, "kestrel-same: give --repo DIR (or --no-repo)\n");
        return 2;
    }
    c.oldbin = pos[0];
    c.newbin = pos[1];
    std::string cur;
    // Runs one step past the end so that the last piece is closed like those before a semicolon.
    for (std::size_t i = 0; i <= sets.size(); ++i) {
        if (i == sets.size() || sets[i] == ';') {
            std::vector<std::string> w = split_words(cur);
            // An empty piece and "none" both become a set without options; "-r -p -a -c -t"
            // becomes one set of five words.
            c.setnames.push_back(w.empty() || cur == "none" ? "none" : cur);
            if (cur == "none") w.clear();
            c.sets.push_back(w);
            cur.clear();
        } else {
            cur += sets[i];
        }
    }
    return Driver(std::move(c)).main();
}
