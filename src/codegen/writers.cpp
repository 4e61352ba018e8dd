// The assembly output writers: every character of the output passes through here.
#include <cstdio>

#include "codegen/codegen.h"
#include "common/charclass.h"
#include "common/state.h"
#include "input/input.h"

int16 outcol = 1;

namespace {
int16 writefailing;   // the report of a failed write is under way
}

void resetcodegen() {
    outcol = 1;
    writefailing = 0;
    resetwindow();
}

// The run ends here, so the report is made even when the statement has had one:
// the user must learn that the output is incomplete. When the report's own copy
// into the output fails in turn, the run just ends.
[[noreturn]] void writefailed() {
    if (!writefailing) {
        writefailing = 1;
        errlatch = 0;
        reporterror("Error writing to output file.");
    }
    endrun(1);
}

// Writes one character to the output unit without counting it. A file unit is
// flushed after every newline so that the file is complete up to its last line;
// a failed flush is handed back as a failed write.
// The streams are never shared between threads, so their locks are skipped.
int putoutchar(int ch) {
    if (outunit == 0) return putc_unlocked(ch, stdout);
    FILE* stream = unitstream(outunit);
    if (stream == nullptr) return 0;
    int result = putc_unlocked(ch, stream);
    if (ch == '\n' && std::fflush(stream) != 0) return 0;
    return result;
}

namespace {

// The write result, taken as a 16-bit value, must be positive.
void checkedput(int ch) {
    if (optfast && windowtake(ch)) return;
    if (static_cast<int16>(putoutchar(ch)) <= 0) writefailed();
}

void putcounted(int ch) {
    outcol++;
    if (ch == '\n') outcol = 1;
    checkedput(ch);
}

// The stream of the output unit, or nullptr when its slot holds no file: for
// the writers of a run of characters, which look it up once for the run.
FILE* outstream() { return outunit == 0 ? stdout : unitstream(outunit); }

// Writers of a run of characters count the column in col and store it back
// when they are done, and before a failure is reported; col stays in a
// register, which outcol, stored through at every character, would not.
// A character that is not a newline needs no flush: the same bytes, column
// and failure check as putcounted.
inline void putplain(FILE* stream, int ch, int16& col) {
    col++;
    if (optfast && windowtake(ch)) return;
    if (stream == nullptr || static_cast<int16>(putc_unlocked(ch, stream)) <= 0) {
        outcol = col;
        writefailed();
    }
}

// A newline inside a run: through putcounted, which flushes a file unit.
inline void putnewline(int16& col) {
    outcol = col;
    putcounted('\n');
    col = outcol;
}

}  // namespace

void writechar(int ch) { putcounted(ch); }

void writetext(const char* text) {
    FILE* stream = outstream();
    int16 col = outcol;
    for (; *text != 0; text++) {
        if (*text == '\n') putnewline(col);
        else putplain(stream, static_cast<unsigned char>(*text), col);
    }
    outcol = col;
}

// An "R" that starts a word and is followed by a digit names a register: it is
// dropped unless register numbers are to carry their prefix.
void writeregs(const char* text) {
    if (optregprefix) {
        writetext(text);
        return;
    }
    FILE* stream = outstream();
    int16 col = outcol;
    for (const char* p = text; *p != 0; p++) {
        if (*p == 'R' && isdigitchar(p[1]) && (p == text || !isidentchar(p[-1]))) continue;
        if (*p == '\n') putnewline(col);
        else putplain(stream, static_cast<unsigned char>(*p), col);
    }
    outcol = col;
}

void writename(const char* name) {
    FILE* stream = outstream();
    int16 col = outcol;
    for (; *name != 0; name++) {
        char ch = *name;
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        else if (ch == '_') ch = '#';
        if (ch == '\n') putnewline(col);
        else putplain(stream, static_cast<unsigned char>(ch), col);
    }
    outcol = col;
}

void endline() {
    outcol = 1;
    checkedput('\n');
}

// Stops are the multiples of 8; the counter wraps to -32768, itself a stop, so this ends.
void padtab() {
    FILE* stream = outstream();
    int16 col = outcol;
    if (col >= 0 && col < 32760) {   // the stop is known: no wrap on the way
        for (int n = 8 - col % 8; n > 0; n--) putplain(stream, ' ', col);
    } else {
        do putplain(stream, ' ', col);
        while (col % 8 != 0);
    }
    outcol = col;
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
    FILE* stream = outstream();
    int16 col = outcol;
    for (int16 i = count; i > 0; i--) putplain(stream, static_cast<unsigned char>(buf[i - 1]), col);
    outcol = col;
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
