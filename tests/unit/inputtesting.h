// Helpers shared by the unit tests of the source-input subsystem.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <sys/stat.h>
#include <vector>

#include "codegen/codegen.h"
#include "common/state.h"
#include "input/input.h"
#include "input/inputlocal.h"
#include "support/harness.h"

namespace inputtesting {

// A scratch directory per test program; the tests run inside it, so that
// relative file names (include files) resolve there.
inline const char* scratchdir() {
    static char dir[64];
    if (dir[0] == 0) {
        std::snprintf(dir, sizeof dir, "/tmp/kestrel-input-%d", static_cast<int>(getpid()));
        mkdir(dir, 0700);
    }
    return dir;
}

// The scratch directory goes when the tests are over (not in a death test's child,
// which ends through exit while its parent still reads the files it wrote).
class ScratchCleanup : public testing::Environment {
public:
    void TearDown() override {
        if (chdir("/tmp") != 0) return;
        nftw(scratchdir(), removeentry, 8, FTW_DEPTH | FTW_PHYS);
    }

private:
    static int removeentry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }
};
inline const bool scratchcleanupregistered = (testing::AddGlobalTestEnvironment(new ScratchCleanup), true);

inline void writefile(const std::string& name, const std::string& text) {
    std::string path = std::string(scratchdir()) + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

inline std::string readfile(const std::string& path) {
    std::string text;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return text;
    int c;
    while ((c = std::fgetc(f)) != EOF) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// Start-up state of everything the input subsystem touches; standard input
// at its end, so that a report never waits.
inline void freshinput() {
    freshstate();
    if (chdir(scratchdir()) != 0) std::abort();
}

// Replies to error reports come from this text.
inline void replies(const std::string& text) {
    writefile("replies.txt", text);
    std::string path = std::string(scratchdir()) + "/replies.txt";
    if (!std::freopen(path.c_str(), "r", stdin)) std::abort();
}

// Collects what is written to the console (standard error).
class Console {
public:
    Console() {
        std::fflush(stderr);
        path_ = std::string(scratchdir()) + "/console.txt";
        saved_ = dup(2);
        FILE* f = std::fopen(path_.c_str(), "w");
        if (!f) std::abort();
        dup2(fileno(f), 2);
        std::fclose(f);
    }
    std::string text() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
        return readfile(path_);
    }
    ~Console() { text(); }

private:
    std::string path_;
    int saved_ = -1;
};

// The lines that reach the parsers, with the directives #define, #includ and
// #asm carried out as the top level does.
inline std::vector<std::string> takenlines() {
    std::vector<std::string> lines;
    skipblanks();
    while (!eofflag) {
        if (matchtext("#asm")) {
            srcpos += 4;
            copyasm();
        } else if (matchtext("#includ")) {
            srcpos += 7;
            openinclude();
        } else if (matchtext("#define")) {
            srcpos += 7;
            definemacro();
        } else {
            lines.push_back(srcline);
            srcpos = static_cast<int16>(std::strlen(srcline));
        }
        skipblanks();
    }
    return lines;
}

inline std::vector<std::string> takenlines(const std::string& source) {
    usesource(source);
    return takenlines();
}

}  // namespace inputtesting
