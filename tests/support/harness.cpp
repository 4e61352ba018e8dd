/*
 * Puts the compiler's global state under a test's control: input comes from a string, output goes
 * to a file that is read back. freshstate comes first, because it closes the open units and runs
 * startup; the input and output helpers then set the units the compiler uses. The process id in
 * the file names keeps test processes that run side by side apart.
 */
#include "support/harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "common/state.h"
#include "driver/driver.h"
#include "input/input.h"

namespace {
char sourcepath[64];
char outputpath[64];

void makepath(char* buf, size_t size, const char* what) {
    std::snprintf(buf, size, "/tmp/kestrel-%s-%d.txt", what, static_cast<int>(getpid()));
}
}  // namespace

void freshstate() {
    if (outunit != 0) closeunit(outunit);
    if (inunit != 0) closeunit(inunit);
    if (incunit != 0) closeunit(incunit);
    for (int16 u = 1; u <= 4; u++) closeunit(u);
    if (!std::freopen("/dev/null", "r", stdin)) std::abort();
    startup();
}

void usesource(const std::string& text) {
    makepath(sourcepath, sizeof sourcepath, "source");
    FILE* f = std::fopen(sourcepath, "w");
    if (!f) std::abort();
    std::fputs(text.c_str(), f);
    std::fclose(f);
    char name[64];
    std::strcpy(name, sourcepath);
    inunit = openunit(name, "r");
    if (inunit == 0) std::abort();
    readsrcline();
}

void setline(const char* text) {
    std::snprintf(srcline, sizeof srcline, "%s", text);
    srcpos = 0;
}

void captureoutput() {
    makepath(outputpath, sizeof outputpath, "output");
    char name[64];
    std::strcpy(name, outputpath);
    outunit = openunit(name, "w");
    if (outunit == 0) std::abort();
}

std::string capturedoutput() {
    // The unit is closed before the file is read back, so what was written is in it; outunit 0
    // marks it as no longer open.
    closeunit(outunit);
    outunit = 0;
    std::string text;
    FILE* f = std::fopen(outputpath, "r");
    if (!f) return text;
    int c;
    while ((c = std::fgetc(f)) != EOF) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}
