// The assembly output writers: every character of the output passes through here.
//
// The writers gather the characters of the output in a buffer of their own and
// hand them to the C library's stream in runs, instead of one putc a character.
// What the stream does stays what one putc a character made it do:
//   - a run is handed to the stream with fwrite only as far as the stream's own
//     buffer has room for it, so that fwrite only copies and never writes;
//   - every character that makes the stream write goes to it through putc, as
//     before: the one that meets a full buffer, and the newline of a
//     line-buffered stream; a file unit is flushed after every newline;
//   - that happens within the writer call that gathers the character, so a
//     failed write is seen in the same call as before, and nothing the run
//     does in between (a console write, a read of standard input) changes place;
//   - what stays gathered when a writer call returns fits into the room of the
//     stream's buffer: handing it over later, before a console write, a read of
//     standard input or the close of a unit (handoveroutput), writes nothing.
#include <cstdio>
#include <cstring>

#include "codegen/codegen.h"
#include "common/charclass.h"
#include "common/state.h"
#include "input/input.h"

// The room left in a stream's buffer comes from __fbufsize and __fpending
// (glibc and musl). It relies on the stream writing a full buffer only when
// one more character comes, which both do. Without them every character goes
// to the stream through putc on its own.
#if __has_include(<stdio_ext.h>)
#include <stdio_ext.h>
#define KESTREL_STREAMROOM 1
#else
#define KESTREL_STREAMROOM 0
#endif

int16 outcol = 1;

namespace {

int16 writefailing;   // the report of a failed write is under way

// At most this many characters stay gathered between writer calls.
constexpr int HANDOVERSIZE = 1024;
// Beyond it, room for the fixed-size pieces of one call: blanks, digits, a
// character, the finished text of a fixed line.
constexpr int PIECEROOM = FIXEDTEXTSIZE + 16;
constexpr int NOUNIT = 1 << 20;   // bound to no unit: no value of outunit

char outbuf[HANDOVERSIZE + PIECEROOM];
char* const outend = outbuf + sizeof outbuf;
int outlen = 0;           // characters gathered, not yet handed to the stream
int outroom = 0;          // characters the stream's buffer takes before it must write
size_t outsize = 0;       // the size of the stream's buffer, 0 before it has one
int outlimit = 0;         // a call that leaves more than this many hands them over
int boundunit = NOUNIT;   // the unit the gathered characters belong to
FILE* boundstream = nullptr;   // its stream; nullptr for a slot without a file
bool flushlines = false;       // a file unit: flushed after every newline
bool putnewlines = false;      // a line-buffered stream: it writes at every newline

// How many characters a buffer of this size with this many pending takes
// before the stream must write; 0 when it has no buffer yet, or none at all.
int roomleft(size_t size, size_t pending) { return size <= 1 ? 0 : static_cast<int>(size - pending); }

// Whether the stream writes at every newline; known once it has its buffer.
bool linebuffered(FILE* stream) {
#if KESTREL_STREAMROOM
    return __flbf(stream) != 0;
#else
    (void)stream;
    return false;
#endif
}

// A copy into the stream's buffer; the streams are never shared between
// threads, so their locks are skipped where the library allows it.
size_t copyout(const char* p, int n, FILE* stream) {
#if defined(__GLIBC__)
    return fwrite_unlocked(p, 1, static_cast<size_t>(n), stream);
#else
    return std::fwrite(p, 1, static_cast<size_t>(n), stream);
#endif
}

// The stream's result for one character, taken as a 16-bit value, must be positive.
bool putone(int ch) { return static_cast<int16>(putc_unlocked(ch, boundstream)) > 0; }

void setroom(int room) {
    outroom = room;
    outlimit = room < HANDOVERSIZE ? room : HANDOVERSIZE;
}

// After the stream wrote, or got its buffer.
void askroom() {
#if KESTREL_STREAMROOM
    outsize = __fbufsize(boundstream);
    setroom(roomleft(outsize, __fpending(boundstream)));
#else
    setroom(0);
#endif
    putnewlines = linebuffered(boundstream);
}

// Under -f every character passes the window on its way to the stream, in order,
// one at a time: the window keeps the emitter's lines and writes them later.
bool handrunwindow(const char* p, int n) {
    for (; n > 0; p++, n--) {
        int ch = static_cast<unsigned char>(*p);
        if (windowtake(ch)) continue;
        if (!putone(ch)) return false;
    }
    return true;
}

// Hands n characters to the bound stream; false when it failed to write them.
bool handrun(const char* p, int n) {
    if (optfast) return handrunwindow(p, n);
    while (n > 0) {
        int run = outroom < n ? outroom : n;
        if (run > 0 && putnewlines) {
            const void* found = std::memchr(p, '\n', static_cast<size_t>(run));
            if (found != nullptr) run = static_cast<int>(static_cast<const char*>(found) - p);
        }
        if (run == 0) {   // this character makes the stream write
            if (!putone(static_cast<unsigned char>(*p))) return false;
            p++;
            n--;
            askroom();
            continue;
        }
        if (copyout(p, run, boundstream) != static_cast<size_t>(run)) return false;
        p += run;
        n -= run;
        setroom(outroom - run);
    }
    return true;
}

// Hands over the gathered characters; false when the stream failed to write.
bool handgathered() {
    int n = outlen;
    outlen = 0;
    if (n == 0) return true;
    if (boundstream == nullptr) return false;
    return handrun(outbuf, n);
}

// Binds the writers to the stream of outunit, after handing what they gathered
// to the stream it belongs to. That fits its room and writes nothing.
// The first character then goes through putc: a stream that has not yet been
// written to may write the whole of a first fwrite at once.
void bind() {
    handgathered();
    boundunit = outunit;
    boundstream = outunit == 0 ? stdout : unitstream(outunit);
    flushlines = outunit != 0;
    setroom(0);
    putnewlines = false;
}

// The cursor of one writer call: where its next character goes, and where
// the characters not yet counted in outcol begin. A call adds its count to
// the 16-bit counter once, which wraps as it does when counted one character
// at a time. The cursor is passed and returned by value, so that it stays in
// registers.
struct Cursor {
    char* p;
    char* start;
};

inline int16 column(Cursor c) { return static_cast<int16>(outcol + (c.p - c.start)); }

inline Cursor begincall() {
    if (outunit != boundunit) bind();
    char* p = outbuf + outlen;
    return Cursor{p, p};
}

[[noreturn]] void failcall(Cursor c) {
    outcol = column(c);
    outlen = 0;   // the characters after the failed one are never written, as before
    writefailed();
}

unsigned spills = 0;   // counts the hand-overs made inside a writer call

// Hands over what the call gathered so far, to make room in the buffer.
[[gnu::noinline]] Cursor spill(Cursor c) {
    spills++;
    outlen = static_cast<int>(c.p - outbuf);
    if (!handgathered()) failcall(c);
    outcol = column(c);
    return Cursor{outbuf, outbuf};
}

inline Cursor needroom(Cursor c, int n) {
    if (outend - c.p < n) return spill(c);
    return c;
}

// A newline was stored in a file unit or a line-buffered stream: the line is
// handed over, and a file unit flushed.
[[gnu::noinline]] Cursor endlineout(Cursor c) {
    outlen = static_cast<int>(c.p - outbuf);
    bool ok;
    if (flushlines && outlen <= outroom && !optfast) {   // the usual line of a file unit
        ok = copyout(outbuf, outlen, boundstream) == static_cast<size_t>(outlen);
        outlen = 0;
    } else {
        ok = handgathered();
    }
    if (ok && flushlines) {
        ok = std::fflush(boundstream) == 0;
        setroom(roomleft(outsize, 0));   // a flush that succeeds leaves nothing pending
    }
    if (!ok) {
        outcol = 1;
        outlen = 0;
        writefailed();
    }
    outcol = 1;
    return Cursor{outbuf, outbuf};
}

// After a newline was stored: the columns start again.
inline Cursor newline(Cursor c) {
    if (flushlines || putnewlines) return endlineout(c);
    outcol = 1;
    return Cursor{c.p, c.p};
}

// Ends a writer call: the column is stored, and a run that the stream's room
// would not hold is handed over now.
inline void endcall(Cursor c) {
    outcol = column(c);
    outlen = static_cast<int>(c.p - outbuf);
    if (outlen > outlimit && !handgathered()) {
        outlen = 0;
        writefailed();
    }
}

inline Cursor putchars(Cursor c, const char* text) {
    for (;; text++) {
        char ch = *text;
        if (ch == 0) return c;
        if (c.p == outend) c = spill(c);
        *c.p++ = ch;
        if (ch == '\n') c = newline(c);
    }
}

// An "R" that starts a word and is followed by a digit names a register: it is
// dropped unless register numbers are to carry their prefix.
inline Cursor putregs(Cursor c, const char* text) {
    if (optregprefix) return putchars(c, text);
    for (const char* s = text;; s++) {
        char ch = *s;
        if (ch == 0) return c;
        if (ch == 'R' && isdigitchar(s[1]) && (s == text || !isidentchar(s[-1]))) continue;
        if (c.p == outend) c = spill(c);
        *c.p++ = ch;
        if (ch == '\n') c = newline(c);
    }
}

inline Cursor putname(Cursor c, const char* name) {
    for (;; name++) {
        char ch = *name;
        if (ch == 0) return c;
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        else if (ch == '_' && !optxas) ch = '#';   // xas99 takes '_' and refuses '#'
        if (c.p == outend) c = spill(c);
        *c.p++ = ch;
        if (ch == '\n') c = newline(c);
    }
}

const char eightblanks[] = "        ";

// Stops are the multiples of 8, of the 16-bit counter: 1 to 8 blanks, and
// -32768 is itself a stop.
inline Cursor putpad(Cursor c) {
    int n = 8 - (column(c) & 7);
    c = needroom(c, 8);
    std::memcpy(c.p, eightblanks, 8);
    c.p += n;
    return c;
}

Cursor putblanks(Cursor c, int n) {
    while (n > 0) {
        int k = n < 8 ? n : 8;
        c = needroom(c, 8);
        std::memcpy(c.p, eightblanks, 8);
        c.p += k;
        n -= k;
    }
    return c;
}

// A remark starts at counter 40, or at the next stop beyond a longer line.
inline Cursor putremark(Cursor c, const char* text) {
    if (!optcomments) return c;
    int16 col = column(c);
    if (optxas && col == 1) return putchars(c, text);   // alone on its line: xas99 wants the '*' in column 1
    if (col < 32) c = putblanks(c, 40 - col);
    else c = putpad(c);
    return putchars(c, text);
}

inline Cursor putendline(Cursor c) {
    c = needroom(c, 1);
    *c.p++ = '\n';
    return newline(c);
}

// The digits of a number, most significant first; count is set to their number.
// The base is a constant, so that the division is a multiplication.
template <unsigned BASE>
inline Cursor putdigits(Cursor c, uint16_t value, int16& count) {
    static const char digits[] = "0123456789ABCDEF";
    char buf[16] = {};
    char* end = buf + 8;   // at most 5 digits end here; 8 bytes from the first are copied
    char* q = end;
    do {
        *--q = digits[value % BASE];
        value = static_cast<uint16_t>(value / BASE);
    } while (value != 0);
    count = static_cast<int16>(end - q);
    c = needroom(c, 8);
    std::memcpy(c.p, q, 8);
    c.p += count;
    return c;
}

inline Cursor putsigned(Cursor c, int16 value, int16& count) {
    if (value == -32768) {
        count = 5;
        return putchars(c, "32768");
    }
    int magnitude = value;
    if (magnitude < 0) {
        c = needroom(c, 1);
        *c.p++ = '-';
        magnitude = -magnitude;
    }
    return putdigits<10>(c, static_cast<uint16_t>(magnitude), count);
}

// One character as the stream saw it before: the gathered ones handed over
// first (which writes nothing), then putc, then the flush of a file unit.
int putdirect(int ch) {
    handgathered();
    int result = putc_unlocked(ch, boundstream);
    if (ch == '\n' && flushlines && std::fflush(boundstream) != 0) result = 0;
    askroom();
    return result;
}

}  // namespace

void resetcodegen() {
    handoveroutput();
    outcol = 1;
    writefailing = 0;
    resetemitter();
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

void handoveroutput() {
    handgathered();
    boundunit = NOUNIT;
    boundstream = nullptr;
    setroom(0);
    putnewlines = false;
}

void handoverbeforeread() {
    if (putnewlines) handgathered();
}

// Writes one character to the output unit without counting it; a failed write,
// or a failed flush of a file unit after a newline, is handed back as 0 or less.
int putoutchar(int ch) {
    if (outunit != boundunit) bind();
    if (optfast) {   // what was gathered before ch reaches the window first
        if (!handgathered()) return 0;
        if (windowtake(ch)) return 1;
    }
    if (boundstream == nullptr) return 0;
    return putdirect(ch);
}

void writechar(int ch) {
    if (ch >= -128 && ch < 256 && (ch & 0xFF) != 0 && ch != '\n') {
        Cursor c = needroom(begincall(), 1);
        *c.p++ = static_cast<char>(ch);
        endcall(c);
        return;
    }
    // A newline, and any value that is not a plain character: the old way.
    outcol++;
    if (ch == '\n') outcol = 1;
    if (static_cast<int16>(putoutchar(ch)) <= 0) writefailed();
}

void writetext(const char* text) { endcall(putchars(begincall(), text)); }

void writeregs(const char* text) { endcall(putregs(begincall(), text)); }

void writename(const char* name) { endcall(putname(begincall(), name)); }

void endline() { endcall(putendline(begincall())); }

void padtab() { endcall(putpad(begincall())); }

void writeremark(const char* text) {
    if (!optcomments) return;
    endcall(putremark(begincall(), text));
}

// A size, which is never negative: the 16 bits taken as 0 to 65535.
int16 writeunsigned(int16 value) {
    int16 count;
    endcall(putdigits<10>(begincall(), static_cast<uint16_t>(value), count));
    return count;
}

int16 writesigned(int16 value) {
    int16 count;
    endcall(putsigned(begincall(), value, count));
    return count;
}

int16 writehex(int16 value) {
    int16 count;
    endcall(putdigits<16>(begincall(), static_cast<uint16_t>(value), count));
    return count;
}

void writestar() { writechar('*'); }

void writeopcode(const char* mnemonic) {
    windowbegin();
    endcall(putpad(putchars(putpad(begincall()), mnemonic)));
}

void writelineend(const char* remark) {
    Cursor c = begincall();
    if (remark != nullptr) c = putremark(c, remark);
    endcall(putendline(c));
}

void writecode(const char* mnemonic, const char* operand, const char* remark) {
    windowbegin();
    Cursor c = putregs(putpad(putchars(putpad(begincall()), mnemonic)), operand);
    if (remark != nullptr) c = putremark(c, remark);
    endcall(putendline(c));
}

namespace {

Cursor putfixed(Cursor c, const FixedLine& line) {
    if (line.mnemonic != nullptr) c = putregs(putpad(putchars(putpad(c), line.mnemonic)), line.operand);
    if (line.remark != nullptr) c = putremark(c, line.remark);
    return c;
}

// The options that change the text of a fixed line.
int16 fixedoptions() {
    return static_cast<int16>(1 + (optregprefix != 0 ? 2 : 0) + (optcomments != 0 ? 1 : 0) + (optxas != 0 ? 4 : 0));
}

size_t textlength(const char* text) { return text == nullptr ? 0 : std::strlen(text); }
bool hasnewline(const char* text) { return text != nullptr && std::strchr(text, '\n') != nullptr; }

// Whether the line's finished text fits its array: 7 blanks, up to 8 after
// the mnemonic and up to 39 before the remark, and its newline.
bool fixedfits(const FixedLine& line) {
    if (hasnewline(line.mnemonic) || hasnewline(line.operand) || hasnewline(line.remark)) return false;
    size_t most = 7 + 8 + 39 + 1 + textlength(line.mnemonic) + textlength(line.operand) + textlength(line.remark);
    return most <= sizeof line.text;
}

// Builds the finished text of a line where it starts at column 1: the room
// made first holds it whole, with the 8 characters that a run of blanks may
// store beyond its end.
[[gnu::noinline]] Cursor putbuilding(Cursor c, FixedLine& line, int16 options) {
    bool build = column(c) == 1 && fixedfits(line);
    char* begin = c.p;
    unsigned spillsbefore = spills;
    c = putfixed(c, line);
    if (line.whole) {
        c = needroom(c, 1);
        *c.p++ = '\n';
    }
    if (build && spills == spillsbefore) {
        line.length = static_cast<int16>(c.p - begin);
        std::memcpy(line.text, begin, static_cast<size_t>(line.length));
        line.builtfor = options;
    }
    return c;
}

// The line's text, copied when it is built for these options and starts at
// column 1, else written and built.
inline Cursor putline(Cursor c, FixedLine& line) {
    c = needroom(c, FIXEDTEXTSIZE + 16);
    int16 options = fixedoptions();
    if (column(c) != 1 || line.builtfor != options) return putbuilding(c, line, options);
    // Most lines are short: a short copy for them.
    if (line.length <= 32) std::memcpy(c.p, line.text, 32);
    else std::memcpy(c.p, line.text, FIXEDTEXTSIZE);
    c.p += line.length;
    return c;
}

}  // namespace

void writefixed(FixedLine& line) {
    windowbegin();
    Cursor c = putline(begincall(), line);
    if (line.whole) c = newline(c);
    endcall(c);
}

void writefixedvalue(FixedLine& start, int16 value, const char* remark) {
    windowbegin();
    int16 count;
    Cursor c = putline(begincall(), start);
    if (start.whole) c = newline(c);
    c = putsigned(c, value, count);
    if (remark != nullptr) c = putremark(c, remark);
    endcall(putendline(c));
}
