// gensource: writes a deterministic C source file of about the requested number of lines,
// made of ordinary functions in kestrel's C subset, for the compile-throughput benchmark.
//
// Usage: gensource LINES [OUTPUT]   (standard output when OUTPUT is not given)
//
// The file stays inside the compiler's limits: at most 230 functions and 10 other globals,
// names distinct in their first six characters, at most 31 locals per function, short string
// literals, compound statements nested at most six deep, at most seven cases per switch,
// lines under 79 characters, and no local declaration inside a switch body. It is also plain
// K&R C, so the same file compiles with a host C compiler.
//
// Every random choice is made by expanding a template from left to right (see expand), never
// inside a function's argument list, whose order of evaluation differs between compilers: the
// same size gives the same file whichever compiler built this program.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

FILE *out = stdout;
long lines = 0;   // lines written so far
int depth = 0;    // indentation level of the next line
int inswitch = 0; // open switch bodies around the next line
int blocks = 0;   // blocks with locals of their own in the current function

// A fixed linear congruential generator: the same file for the same size, on every host.
unsigned long seed = 12345;
int pick(int n)
{
    seed = (seed * 1103515245UL + 12345UL) & 0x7fffffffUL;
    return static_cast<int>((seed >> 8) % static_cast<unsigned long>(n));
}

const char *const words[] = {
    "alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel",
    "india", "juliet", "kilo", "lima", "mike", "november", "oscar", "papa",
    "the quick brown fox", "jumps over", "the lazy dog", "error: bad value",
    "count = ", "done\\n", "ready", "load module", "stack", "queue empty",
};
const int nwords = sizeof words / sizeof words[0];

const char *const intvars[] = {"x", "y", "i", "j", "k", "n", "c"};
const char *const scalars[] = {"i", "j", "k", "n"};
const char *const relations[] = {"<", ">", "<=", ">=", "==", "!="};

void append(char *buf, int size, int &len, const char *text)
{
    while (*text && len < size - 1)
        buf[len++] = *text++;
    buf[len] = 0;
}

// Reads the number at *t and moves past it.
int number(const char *&t)
{
    int v = 0;
    while (*t >= '0' && *t <= '9')
        v = v * 10 + (*t++ - '0');
    return v;
}

// Expands a template into buf. Fixed pieces: %d (an int argument), %a (a text argument),
// %% (a percent sign). Random pieces, chosen in order: %v an int variable, %i a scalar
// local, %w a word, %c a lower-case letter, %r a relational operator, %[A-B] a decimal
// number from A to B, %{A-B} the same in upper-case hexadecimal.
void vexpand(char *buf, int size, const char *t, va_list ap)
{
    int len = 0;
    char piece[32];
    buf[0] = 0;
    while (*t) {
        if (*t != '%') {
            piece[0] = *t++;
            piece[1] = 0;
            append(buf, size, len, piece);
            continue;
        }
        t++;
        char code = *t++;
        switch (code) {
        case 'd': snprintf(piece, sizeof piece, "%d", va_arg(ap, int)); break;
        case 'a': append(buf, size, len, va_arg(ap, const char *)); piece[0] = 0; break;
        case 'v': snprintf(piece, sizeof piece, "%s", intvars[pick(7)]); break;
        case 'i': snprintf(piece, sizeof piece, "%s", scalars[pick(4)]); break;
        case 'w': append(buf, size, len, words[pick(nwords)]); piece[0] = 0; break;
        case 'c': snprintf(piece, sizeof piece, "%c", 'a' + pick(26)); break;
        case 'r': snprintf(piece, sizeof piece, "%s", relations[pick(6)]); break;
        case '[':
        case '{': {
            int lo = number(t);
            t++; // the '-'
            int hi = number(t);
            t++; // the closing bracket
            int v = lo + pick(hi - lo + 1);
            snprintf(piece, sizeof piece, code == '[' ? "%d" : "0x%X", v);
            break;
        }
        default: piece[0] = code; piece[1] = 0; break;
        }
        append(buf, size, len, piece);
    }
}

void expand(char *buf, int size, const char *t, ...)
{
    va_list ap;
    va_start(ap, t);
    vexpand(buf, size, t, ap);
    va_end(ap);
}

// Writes one line of source at the current indentation.
void line(const char *t, ...)
{
    char buf[160];
    va_list ap;
    va_start(ap, t);
    vexpand(buf, sizeof buf, t, ap);
    va_end(ap);
    for (int i = 0; i < depth; i++)
        fputs("    ", out);
    fputs(buf, out);
    fputc('\n', out);
    lines++;
}

// Signatures of the generated functions: 0 is (x, y), 1 is (s, y), 2 is (x, y, s).
const int maxfuncs = 230;
int nfuncs = 0;
int sig[maxfuncs];

// A small arithmetic expression over the int variables, without side effects.
void arith(char *buf, int size)
{
    static const char *const forms[] = {
        "%v + %[1-9]",
        "%v * %[2-8] - %v",
        "(%v << %[1-3]) ^ %v",
        "%v / %[2-6] + %v %% %[3-7]",
        "%v & %{15-254} | %v >> 1",
        "-%v + ~%v",
        "gtab[%v & 15] + %v",
        "%v - %v",
    };
    expand(buf, size, forms[pick(8)]);
}

// A condition: comparisons joined by the logical operators.
void cond(char *buf, int size)
{
    static const char *const forms[] = {
        "%v %r %v",
        "%v %r %[0-49] && %v %r %v",
        "%v == 0 || %v > %[0-99]",
        "!(%v & %[1-128])",
        "c >= 'a' && c <= 'z' || c == '_'",
        "%v %r %v - 1",
    };
    expand(buf, size, forms[pick(6)]);
}

// A call of an earlier function with arguments of its signature.
void call(char *buf, int size)
{
    static const char *const strs[] = {"s", "buf", "gname", "p"};
    int f = pick(nfuncs);
    switch (sig[f]) {
    case 0: expand(buf, size, "fn%d(%v, %v + %[0-4])", f); break;
    case 1: {
        const char *str = strs[pick(4)];
        expand(buf, size, "fn%d(%a, %v)", f, str);
        break;
    }
    default: expand(buf, size, "fn%d(%v, %v, \"%w\")", f); break;
    }
}

void statement(int level);

// A short run of simple statements: the leaves of the generated bodies.
void simple()
{
    char a[96];
    switch (pick(14)) {
    case 0: arith(a, sizeof a); line("%i = %a;", a); break;
    case 1:
        if (nfuncs > 0) {
            call(a, sizeof a);
            line("%i = %a;", a);
        } else {
            line("n = n + x;");
        }
        break;
    case 2: line("gtab[%v & 15] = gtab[%v & 15] + %v;"); break;
    case 3: line("gmat[%i & 7][%i & 7] = %v;"); break;
    case 4: line("%i = %v > %v ? %v - %v : %v - %v;"); break;
    case 5: line("buf[%i & 31] = c + %[0-25];"); break;
    case 6: line("c = s[%[0-3]];"); line("if (c >= 'a' && c <= 'z') c = c - 32;"); break;
    case 7: line("%i++;"); line("--%i;"); break;
    case 8: line("gcount = gcount + %v;"); break;
    case 9: line("arr[%i & 15] = arr[%i & 15] * %[2-6];"); break;
    case 10: line("p = &buf[%[0-15]];"); line("*p = %v;"); break;
    case 11: line("grid[%i & 3][%i & 3] = grid[i & 3][j & 3] + 1;"); break;
    case 12: cond(a, sizeof a); line("k = %a;", a); break;
    default: line("n = (%v * %[3-11] + %v) %% %[5-24];"); break;
    }
}

// The statements of a braced block, at the current indentation: one to four of them.
void block(int level)
{
    int n = 1 + pick(4);
    for (int i = 0; i < n; i++)
        statement(level + 1);
}

void ifstat(int level)
{
    char c[128];
    cond(c, sizeof c);
    if (pick(2) == 0) {
        line("if (%a)", c);
        depth++;
        statement(level + 1);
        depth--;
        return;
    }
    line("if (%a) {", c);
    depth++;
    block(level);
    depth--;
    switch (pick(3)) {
    case 0:
        line("} else {");
        break;
    case 1:
        cond(c, sizeof c);
        line("} else if (%a) {", c);
        break;
    default:
        line("}");
        return;
    }
    depth++;
    block(level);
    depth--;
    line("}");
}

// A loop body that may leave early or skip to the next round.
void loopblock(int level)
{
    depth++;
    block(level);
    if (pick(4) == 0)
        line("if (%i > %[50-99]) break;");
    else if (pick(5) == 0)
        line("if (%i == %[0-9]) continue;");
    depth--;
}

void forstat(int level)
{
    const char *v = level % 2 ? "j" : "i";
    switch (pick(3)) {
    case 0: line("for (%a = 0; %a < NARR; %a++) {", v, v, v); break;
    case 1: line("for (%a = %[4-23]; %a > 0; %a--) {", v, v, v); break;
    default: line("for (%a = 0, k = 1; %a < %[8-37]; %a = %a + 2) {", v, v, v, v); break;
    }
    loopblock(level);
    line("}");
}

void whilestat(int level)
{
    switch (pick(3)) {
    case 0:
        line("p = s;");
        line("while (*p) {");
        depth++;
        line("if (*p == '%c') n++;");
        block(level);
        line("p++;");
        depth--;
        line("}");
        break;
    case 1:
        line("k = %[10-49];");
        line("while (1) {");
        depth++;
        block(level);
        line("if (--k <= 0) break;");
        depth--;
        line("}");
        break;
    default:
        line("while (%i < %[20-99] && n != %[0-8]) {");
        loopblock(level);
        line("n++;");
        line("}");
        break;
    }
}

void dostat(int level)
{
    line("k = %v;");
    line("do {");
    depth++;
    block(level);
    line("k = k >> 1;");
    depth--;
    line("} while (k > 0 && n < %[10-99]);");
}

void switchstat(int level)
{
    line("switch (%v & 7) {");
    inswitch++;
    int ncases = 2 + pick(6);
    for (int i = 0; i < ncases; i++) {
        switch (pick(3)) {
        case 0: line("case %d:", i); break;
        case 1: {
            const char letter[2] = {static_cast<char>('a' + i), 0};
            line("case '%a':", letter);
            break;
        }
        default: line("case %d:", -i - 1); break;
        }
        depth++;
        statement(level + 2);
        if (pick(4) != 0)
            line("break;");
        depth--;
    }
    if (pick(2) == 0) {
        line("default:");
        depth++;
        line("n = 0;");
        depth--;
    }
    line("}");
    inswitch--;
}

void copystat()
{
    line("p = \"%w\";");
    line("q = buf;");
    line("while ((*q++ = *p++) != 0)");
    depth++;
    line(";");
    depth--;
    line("n = q - buf;");
}

void blockstat(int level)
{
    // A block with its own locals; never inside a switch body. Three locals each, six blocks
    // at most: with the function's own thirteen that keeps every function below 39 locals.
    blocks++;
    line("{");
    depth++;
    line("int t%d, *ip;", level);
    line("char tmp[%d];", 4 + 2 * pick(6));
    line("t%d = %v;", level);
    line("ip = &arr[t%d & 15];", level);
    line("*ip = t%d + 1;", level);
    line("tmp[0] = t%d;", level);
    line("n = n + tmp[0] + *ip;");
    depth--;
    line("}");
}

void statement(int level)
{
    if (level >= 4 || depth >= 6) {
        simple();
        return;
    }
    switch (pick(12)) {
    case 0: case 1: ifstat(level); break;
    case 2: forstat(level); break;
    case 3: whilestat(level); break;
    case 4: dostat(level); break;
    case 5: if (!inswitch && level < 3) switchstat(level); else simple(); break;
    case 6: copystat(); break;
    case 7: if (!inswitch && blocks < 6) blockstat(level); else simple(); break;
    default: simple(); break;
    }
}

void function(long budget)
{
    int f = nfuncs;
    int kind = pick(3);
    long start = lines;
    blocks = 0;
    line("");
    line("/* fn%d: %a */", f, words[f % 16]);
    switch (kind) {
    case 0: line("fn%d(x, y)", f); line("int x, y;"); break;
    case 1: line("fn%d(s, y)", f); line("char *s;"); line("int y;"); break;
    default: line("fn%d(x, y, s)", f); line("int x; int y;"); line("char *s;"); break;
    }
    line("{");
    depth = 1;
    line("int i, j, k, n;");
    line("char c, *p, *q;");
    line("char buf[32];");
    line("int arr[NARR];");
    line("int grid[4][4];");
    if (kind == 0) {
        line("char *s;");
        line("s = gname;");
    }
    if (kind == 1) {
        line("int x;");
        line("x = y + %[0-9];");
    }
    line("n = 0;");
    line("k = 0;");
    line("c = s[0];");
    while (lines - start < budget - 3)
        statement(0);
    line("return n + k;");
    depth = 0;
    line("}");
    sig[f] = kind;
    nfuncs++;
}

void globals()
{
    line("/* Benchmark source for kestrel: ordinary functions, generated. */");
    line("#define NARR 16");
    line("#define NROW 8");
    line("#define MAGIC 0x5A5A");
    line("int gcount, gflag;");
    line("extern int gext;");
    line("char gname[] = \"kestrel\";");
    line("char gbuf[64];");
    line("int gtab[16] = {1, 2, 3, 5, 8, 13, 21, 34};");
    line("int gmat[NROW][NROW];");
    line("char *gmsgs[4] = {\"start\", \"stop\", \"pause\"};");
    line("int *gptr;");
    line("char gline[80];");
}

void mainfunction()
{
    line("");
    line("main()");
    line("{");
    depth = 1;
    line("int r;");
    line("r = 0;");
    for (int f = nfuncs > 4 ? nfuncs - 4 : 0; f < nfuncs; f++) {
        switch (sig[f]) {
        case 0: line("r = r + fn%d(r, %d);", f, f); break;
        case 1: line("r = r + fn%d(gname, r);", f); break;
        default: line("r = r + fn%d(r, 1, gmsgs[1]);", f); break;
        }
    }
    line("gcount = r & MAGIC;");
    line("return 0;");
    depth = 0;
    line("}");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3 || atol(argv[1]) < 100) {
        fprintf(stderr, "usage: gensource LINES [OUTPUT]  (LINES at least 100)\n");
        return 2;
    }
    long target = atol(argv[1]);
    if (argc == 3) {
        out = fopen(argv[2], "w");
        if (!out) {
            perror(argv[2]);
            return 1;
        }
    }
    globals();
    // Short functions for a small file; for a large one no more functions than the global
    // table holds, each the longer.
    long nf = target / 40;
    if (nf < 3)
        nf = 3;
    if (nf > maxfuncs)
        nf = maxfuncs;
    const long mainlines = 12;
    for (long f = 0; f < nf; f++)
        function((target - lines - mainlines) / (nf - f));
    mainfunction();
    if (fclose(out) != 0) {
        perror("gensource");
        return 1;
    }
    return 0;
}
