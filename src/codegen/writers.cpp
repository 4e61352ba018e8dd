// The assembly output writers: every character of the output passes through here.
#include <cstdio>

#include "codegen/codegen.h"
#include "common/state.h"
#include "input/input.h"

int16 outcol = 1;

void resetcodegen() { outcol = 1; }

[[noreturn]] void writefailed() {
    reporterror("Error writing to output file.");
    endrun(1);
}

// Writes one character to the output unit without counting it. A file unit is
// flushed after every newline so that the file is complete up to its last line;
// a failed flush is handed back as a failed write.
int putoutchar(int ch) {
    if (outunit == 0) return std::fputc(ch, stdout);
    FILE* stream = unitstream(outunit);
    if (stream == nullptr) return 0;
    int result = std::fputc(ch, stream);
    if (ch == '\n' && std::fflush(stream) != 0) return 0;
    return result;
}

// The write result, taken as a 16-bit value, must be positive.
static void checkedput(int ch) {
    if (static_cast<int16>(putoutchar(ch)) <= 0) writefailed();
}

void writechar(int ch) {
    outcol++;
    if (ch == '\n') outcol = 1;
    checkedput(ch);
}

void writetext(const char* text) {
    for (; *text != 0; text++) writechar(*text);
}

void writename(const char* name) {
    for (; *name != 0; name++) {
        char ch = *name;
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        else if (ch == '_') ch = '#';
        writechar(ch);
    }
}

void endline() {
    outcol = 1;
    checkedput('\n');
}

// Stops are the multiples of 8; the counter wraps to -32768, itself a stop, so this ends.
void padtab() {
    do writechar(' ');
    while (outcol % 8 != 0);
}

void writeremark(const char* text) {
    if (!optcomments) return;
    while (outcol < 32) padtab();
    padtab();
    writetext(text);
}

// Writes the digits of a positive number, most significant first; returns their count.
static int16 writedigits(unsigned value, unsigned base) {
    static const char digits[] = "0123456789ABCDEF";
    char buf[16];
    int16 count = 0;
    do {
        buf[count++] = digits[value % base];
        value /= base;
    } while (value != 0);
    for (int16 i = count; i > 0; i--) {
        outcol++;
        checkedput(buf[i - 1]);
    }
    return count;
}

// A size, which is never negative: the 16 bits taken as 0 to 65535.
int16 writeunsigned(int16 value) {
    if (value == 0) {
        writechar('0');
        return 1;
    }
    return writedigits(static_cast<uint16_t>(value), 10);
}

int16 writesigned(int16 value) {
    if (value == 0) {
        writechar('0');
        return 1;
    }
    if (value == -32768) {
        writetext("32768");
        return 5;
    }
    int magnitude = value;
    if (magnitude < 0) {
        writechar('-');
        magnitude = -magnitude;
    }
    return writedigits(static_cast<unsigned>(magnitude), 10);
}

int16 writehex(int16 value) {
    return writedigits(static_cast<uint16_t>(value), 16);
}

void writestar() { writechar('*'); }
