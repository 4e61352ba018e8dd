// Scanner primitives: every parser works on srcline and srcpos through these.
#include <cstdio>
#include <cstring>

#include "common/charclass.h"
#include "common/state.h"
#include "input/input.h"
#include "input/inputlocal.h"

namespace {

// The fixed words of the message take 17 characters, so snprintf cuts a token longer than 62.
constexpr int MESSAGESIZE = 80;

void advance() {
    if (currentchar() != 0) srcpos++;
}

}  // namespace

// Looks ahead within the current line only: 0 at its end, and no further line is read.
int peeknext() {
    if (currentchar() == 0) return 0;
    if (srcpos + 1 >= LINESIZE) return 0;
    return static_cast<unsigned char>(srcline[srcpos + 1]);
}

int takechar() {
    int c = currentchar();
    if (c != 0) srcpos++;
    return c;
}

// Loops because a line may come back empty, as one holding only a comment does.
int nextchar() {
    while (currentchar() == 0) {
        if (eofflag) return 0;
        readsrcline();
    }
    return takechar();
}

// Reads at most one line, and unrewritten: skipcomment calls this in the middle of a rewrite,
// which readsrcline would start anew.
int rawnextchar() {
    if (currentchar() == 0) readrawline();
    if (eofflag) return 0;
    return takechar();
}

void skipblanksandlines() {
    for (;;) {
        if (srcpos >= 0) {
            int pos = srcpos;
            while (pos < LINESIZE && iswhite(static_cast<unsigned char>(srcline[pos]))) pos++;
            srcpos = static_cast<int16>(pos);
            if (pos < LINESIZE && srcline[pos] != 0) return;
        }
        // readactiveline is then fetching a line itself, and readsrcline would enter it again.
        if (inifline) return;
        readsrcline();
        if (eofflag) return;
    }
}

// Compares a prefix and leaves srcpos alone; no word boundary is checked.
int16 matchtextat(const char* text) {
    if (text[0] == 0 || srcpos < 0 || srcpos >= LINESIZE) return 0;
    const char* line = srcline + srcpos;
    int n = 0;
    while (text[n] != 0) {
        if (srcpos + n >= LINESIZE || line[n] != text[n]) return 0;   // the line's zero ends it
        n++;
    }
    return static_cast<int16>(n);
}


int16 matchword(int16 maxlen, const char* text, const char* keyword) {
    int n = 0;
    while (n < maxlen && text[n] == keyword[n] && text[n] != 0) n++;
    // Both words must end here: "if" against "iffy" stops at n = 2, where the next 'f' refuses it.
    if (isidentchar(static_cast<unsigned char>(text[n])) ||
        isidentchar(static_cast<unsigned char>(keyword[n])))
        return 0;
    return static_cast<int16>(n);
}

int16 acceptwordat(const char* keyword, int16 len) {
    int16 n = matchword(len, srcline + srcpos, keyword);
    if (n == 0) return 0;
    srcpos += n;
    return 1;
}

void needtoken(const char* token) {
    skipblanks();
    int16 n = matchtext(token);
    if (n != 0) {
        srcpos += n;
        return;
    }
    // A missing token consumes nothing, so parsing resumes at the same character.
    char message[MESSAGESIZE];
    std::snprintf(message, sizeof message, "Missing token '%s'.", token);
    reporterror(message);
}

// The buffer holds a whole line's word, so nothing is ever cut here.
int16 readident(char* buf) {
    // When no identifier follows, buf keeps its old contents.
    skipblanks();
    if (!isidentstart(currentchar())) return 0;
    int pos = srcpos;   // within the line: currentchar has just read it
    int n = 0;
    while (pos < LINESIZE && isidentchar(static_cast<unsigned char>(srcline[pos]))) {
        if (n < NAMESIZE - 1) buf[n++] = srcline[pos];
        pos++;
    }
    srcpos = static_cast<int16>(pos);
    buf[n] = 0;
    return 1;
}

void skiptoken() {
    // nextchar takes at least one character unless input has ended, so error recovery moves on;
    // "+= b" stops at b.
    if (isidentchar(nextchar())) {
        while (isidentchar(currentchar())) advance();
    } else {
        while (currentchar() != 0 && !isidentchar(currentchar())) advance();
    }
    skipblanks();
}
