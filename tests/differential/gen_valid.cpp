// The generator of valid programs.
//
// Every program must mean the same under kestrel (16-bit int, unsigned char, left-to-right
// evaluation) and under the host's C compiler with prelude16.h, which makes each int
// object a 16-bit short while arithmetic still runs in 32 bits. So:
//  - stores agree whenever the stored values agree modulo 65536 (and char stores modulo
//    256): +, -, *, &, |, ^, ~, unary - and << may leave the 16-bit range;
//  - everything else (/, %, >>, comparisons, conditions, subscripts, return values, char
//    arguments) needs the exact value, which each expression carries as host-side bounds;
//    an expression whose bounds leave the 16-bit range is brought back into it;
//  - every host-side value stays within +-2^30, so the host never overflows;
//  - no two unsequenced operands conflict (one writes what the other reads or writes,
//    or both touch memory where one has an effect), so evaluation order cannot show;
//  - loops are bounded by counters no statement else writes, calls go only to functions
//    defined earlier (recursion only through a depth argument), and every object is
//    stored before it is read.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generator.h"
#include "rng.h"

namespace kgen {
namespace {

using i64 = std::int64_t;
// Two operands already brought into 16 bits cannot pass this limit when multiplied: -32768 times
// -32768 is exactly 2^30, and ring() tests for more than kWide. So cutting both operands is enough
// there, and the result needs no second check.
constexpr i64 kWide = i64(1) << 30;
constexpr i64 kMin = -32768;
constexpr i64 kMax = 32767;
constexpr int kLine = 64;  // longest line written, tabs counted as one
// Source lines after which statements and expressions stay small: kestrel's code for about
// 1,000 lines would not fit the simulator's 64 KiB with the library.
constexpr std::size_t kFull = 560;

// The order runs from the loosest operator to the tightest and paren() compares the numbers, so
// moving an entry changes which operands get parentheses. Code below also uses level + 1 to ask
// for the next tighter level: P_ADD + 1 is P_MUL.
enum Prec {
    P_COMMA = 1, P_ASSIGN, P_COND, P_LOR, P_LAND, P_BOR, P_XOR, P_BAND,
    P_EQ, P_REL, P_SHIFT, P_ADD, P_MUL, P_UNARY, P_POST
};

bool has(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

// A union that keeps the first position of each name, so lists merged from many operands do not
// grow with repeats.
void add_all(std::vector<std::string>& to, const std::vector<std::string>& from)
{
    for (const auto& s : from)
        if (!has(to, s)) to.push_back(s);
}

// An expression: its text and what the generator knows about it.
struct Ex {
    std::string s;
    // The default suits names, numbers and text that already stands in its own parentheses. A
    // builder that joins operands with an operator has to lower it, or the next paren() leaves out
    // parentheses that are needed.
    int prec = P_POST;
    i64 lo = 0, hi = 0;       // bounds of its value on the host
    bool logic = false;       // a truth value that differs from C's (&& and || give 4096)
    bool effmem = false;      // stores to memory or calls a function with effects
    bool dmw = false;         // stores to memory itself
    bool mem = false;         // reads memory: globals, arrays, through pointers
    bool eff = false;         // has any side effect but a scratch store
    std::vector<std::string> rd, wr;  // local scalars read and written

    // A logic value counts as inexact even though its bounds of 0 to 4096 fit in 16 bits, because
    // the two sides may hold different numbers for the same truth.
    bool exact() const { return !logic && lo >= kMin && hi <= kMax; }
};

// Carries over effects and names only. Text, precedence, bounds and the logic flag belong to the
// new expression and are set by the caller. An operand that is not merged hides its reads and
// writes from after(), and a later operand could then conflict with it.
void merge(Ex& into, const Ex& part)
{
    into.effmem = into.effmem || part.effmem;
    into.dmw = into.dmw || part.dmw;
    into.mem = into.mem || part.mem;
    into.eff = into.eff || part.eff;
    add_all(into.rd, part.rd);
    add_all(into.wr, part.wr);
}

// A left operand passes the operator's own level and a right operand passes level + 1. So (a - b)
// - c is written a - b - c, while a - (b - c) keeps its parentheses. That holds for + and * too,
// so the grouping in the text is the one the bounds were worked out for.
std::string paren(const Ex& e, int minprec)
{
    return e.prec >= minprec ? e.s : "(" + e.s + ")";
}

// What an expression may do, given the operands it is unsequenced with.
struct Cons {
    // A default Cons allows everything and is what a full expression starts from. Restrictions are
    // added going down through after(), or by code that must not touch memory.
    bool effmem = true;
    bool dmw = true;
    bool mem = true;
    bool nocomma = false;  // no comma operator (in the branches of ?: inside arguments)
    bool args = false;     // inside the arguments of a call
    // Names land in noread when an unsequenced operand writes them, and in nowrite when it reads
    // or writes them. can_write() checks both lists because some callers fill in just one of them.
    std::vector<std::string> nowrite, noread;

    bool can_read(const std::string& n) const { return !has(noread, n); }
    bool can_write(const std::string& n) const { return !has(nowrite, n) && !has(noread, n); }
};

// The constraints on an operand that is unsequenced with a.
Cons after(const Cons& c, const Ex& a)
{
    Cons d = c;
    // Memory is treated as one object: nothing records which global or array was touched. After an
    // operand with effects on memory the other may not even read it.
    if (a.effmem) {
        d.mem = false;
        d.effmem = false;
        d.dmw = false;
    }
    // Two reads do not conflict, so mem stays allowed here and just the effects are taken away.
    if (a.mem) {
        d.effmem = false;
        d.dmw = false;
    }
    // With a = v1 the other operand may still read v1 but not write it. With a = v1++ the name is
    // in both lists of a, so the other operand may do neither.
    add_all(d.nowrite, a.rd);
    add_all(d.nowrite, a.wr);
    add_all(d.noread, a.wr);
    return d;
}

enum class Kind { Scalar, Arr1, Arr2, Ptr, PtrArr };
enum class El { Int, Char };

// One name declared in the generated program, with the promises that its uses rely on. The pickers
// scalar(), element() and ptrsrc() read these fields to decide whether the object may be chosen,
// so a field that claims too much, such as a minlen larger than what is pointed at, leads to an
// access out of bounds.
struct Obj {
    std::string name;
    Kind kind = Kind::Scalar;
    El el = El::Int;
    bool global = false;
    bool addr = false;     // a local scalar whose address is passed on: memory
    bool fixed = false;    // never stored to
    bool counter = false;  // a loop counter: read only while its loop runs
    bool walker = false;   // a pointer stepped by its loop: used only there
    bool temp = false;     // scratch for bringing a value into 16 bits: never read
    bool reserved = false; // the counter of a backward goto: nothing else touches it
    bool init = true;      // stored to already (locals start false)
    int depth = -1;        // block depth: -1 global, 0 arguments and the body's locals
    // Set for counters and walkers while their loop is being written. Outside it a counter's
    // bounds mean nothing, so the pickers pass it over.
    bool active = false;
    i64 lo = 0, hi = 0;    // a counter's bounds while active
    int len = 0;           // elements, or rows
    int cols = 0;
    bool ro = false;       // holds strings: never stored to
    int strmin = 0;        // the length of the shortest string it holds
    // pointers (and arrays of pointers): what they point at
    int minlen = 0;
    // Stores may go through this name. element() asks it of arrays as well as of pointers, which
    // is how an array argument of a pure function is protected.
    bool wr = false;
    // What it points at ends in a zero, as a puts() argument needs.
    bool strz = false;
    bool fnptr = false;    // an argument holding a function's address
    int arity = 0;
    std::vector<int> targets;  // the functions that may be passed to it
    // Global objects use this field in a wider sense: a flag for scalars and pointers that have an
    // initialiser, and the number of initialised elements for arrays. main_function() stores the
    // rest.
    int ninit = 0;         // arrays of pointers: elements that hold a pointer

    // Objects that answer true are covered by the mem and effmem flags, not by name lists. A local
    // pointer is the mixed case: element() also records its name as read, so that nothing
    // unsequenced moves it.
    bool memory() const { return global || addr || kind != Kind::Scalar; }
    // Reading a string array goes up to its closing zero and no further: a text of 3 characters in
    // an array of 6 gives 4 readable elements.
    int readable() const { return ro ? strmin + 1 : len; }
};

// What the user of a pointer demands of the place it points at. ptrsrc() looks for an expression
// that meets these points together.
struct Need {
    El el = El::Int;
    int minlen = 1;
    bool wr = false;
    bool strz = false;
    // For pointers that are global themselves: they outlive the locals of the function that sets
    // them.
    bool globalonly = false;
    int maxdepth = 1000;  // the deepest block whose objects outlive the pointer
};

struct Func {
    std::string name;
    int index = 0;
    std::vector<Obj> params;
    // Such a function stores to no global and through no pointer and prints nothing, so a call may
    // stand where effects are barred. The rule is kept inside scalar(), element() and call() by
    // looking at cur_, whatever constraints they are given. It may still read globals.
    bool pure = false;
    bool isvoid = false;
    bool rec = false;
    bool usesgoto = false;
    // The estimated number of statements one call runs. It is known once the function is complete,
    // and call() multiplies it by the trips of the loops round the call.
    i64 cost = 1;
    int intparams() const
    {
        int n = 0;
        for (const auto& p : params)
            if (p.kind == Kind::Scalar && p.el == El::Int && !p.fnptr) ++n;
        return n;
    }
    // A call through a function pointer knows the number of arguments but not their types, so a
    // function whose arguments are not plain ints cannot be a target.
    bool allint() const { return intparams() == static_cast<int>(params.size()); }
};

// The largest depth an outside caller passes. Each activation passes one less and stops at 0, so
// there are at most 5 activations, which function() uses for the cost.
constexpr int kRecDepth = 4;

// Writes one program from top to bottom in a single pass. Choosing and checking are one step: a
// construct is picked from what the objects in scope and the constraints allow, and the returned
// Ex says what it did, so nothing is taken back once written. The state of the function being
// written is reset at the start of function() and main_function().
class Gen {
public:
    Gen(std::uint64_t seed, const Options& o)
        : r_(seed), opt_(o), seed_(seed), trace_(std::getenv("KGEN_TRACE") != nullptr) {}
    std::string run();

private:
    // output
    void line(const std::string& text);
    void emit(const std::string& text);  // a statement, broken into lines as needed
    std::string tabs(int n) const { return std::string(static_cast<std::size_t>(n), '\t'); }

    // names
    std::string fresh(const char* prefix) { return prefix + std::to_string(++names_); }

    // program parts
    void macros();
    void globals_part();
    void helpers();
    void function(int index);
    void main_function();
    void declare_locals(std::vector<Obj>& into, int count, bool body);
    void init_locals(std::vector<Obj>& locals);
    std::string decl_text(const Obj& o) const;

    // statements
    void stmt(int depth);
    void stmt_body(int depth, bool noempty = false);  // the body of a control statement
    void block(int depth, int count);
    bool st_assign();
    void st_incdec();
    void st_print();
    bool st_call();
    void st_if(int depth, bool noempty);
    bool st_loop(int depth, bool noempty);
    bool st_walker(int depth, bool noempty);
    void st_switch(int depth);
    void st_goto();
    void body_statements(int count, int depth);
    // A statement inside loops of 4 and 3 trips counts 12, since mult_ is the product of the trips
    // of the enclosing loops.
    void cost(i64 units) { cost_ += units * mult_; }
    // With KGEN_TRACE set, a numbered print before each statement of a list outside the
    // pure functions: the first difference in the output then names the statement.
    void trace()
    {
        if (trace_ && !cur_->pure) line("printn(" + std::to_string(++traces_) + "), ck();");
    }

    // expressions
    Ex gen(const Cons& c, int depth);
    // For operands whose exact value shows in the result, such as those of /, %, >> and
    // comparisons. Where the low 16 bits are enough, plain gen() is used and leaves wider values
    // alone.
    Ex genx(const Cons& c, int depth) { return exact(gen(c, depth), c); }
    Ex exact(Ex e, const Cons& c);
    Ex cond(const Cons& c, int depth);
    Ex leaf(const Cons& c);
    Ex constant(bool exact_only);
    Ex number(i64 v);
    Ex index(const Cons& c, int n);
    Ex shift_count(const Cons& c);
    Ex divisor(const Cons& c);
    std::optional<Ex> element(const Cons& c, bool forwrite, El* el);
    std::optional<Ex> scalar(const Cons& c, bool forwrite, bool intonly);
    std::optional<Ex> incdec(const Cons& c);
    std::optional<Ex> assign_expr(const Cons& c);
    Cons value_cons(const Cons& c, const Ex& t);
    void nop();
    std::optional<Ex> call(const Cons& c, bool forvalue, int depth);
    std::optional<Ex> ptrsrc(const Cons& c, const Need& n);
    std::string args_text(const Func& f, const Cons& c, Ex& flags, int depth, bool selfcall);
    Ex ring(const char* op, int prec, Ex a, Ex b, const Cons& c);
    std::string literal(int minlen);
    std::string charconst(i64* value);

    std::vector<Obj*> visible();
    Obj* find(const std::string& name);

    Rng r_;
    Options opt_;
    std::uint64_t seed_;
    bool big_ = false;  // a program of the large kind
    bool trace_;
    int traces_ = 0;
    // One count serves all prefixes, so no two generated objects share a name and nothing is
    // shadowed. find() and the name lists in Ex and Cons depend on that.
    int names_ = 0;
    // The number of lines is also the measure held against kFull, so helper and macro lines count
    // too.
    std::vector<std::string> out_;
    std::vector<std::pair<std::string, int>> macros_;
    std::vector<Obj> globals_;
    std::vector<Func> funcs_;

    // the function being written
    Func* cur_ = nullptr;
    bool inmain_ = false;
    // The first scope holds the body's locals with the counters, scratch variables and walkers;
    // inner blocks push further ones. Growing the outer vector moves the inner vectors but not
    // their elements, so an Obj* into the first scope stays good while a nested block is written.
    std::vector<std::vector<Obj>> scopes_;
    int indent_ = 0;
    // mult_ is the product of the trips of the open loops and cost_ the estimated statements run
    // so far. Past budget_ no new loop starts and no call that would exceed it is made; maxmult_
    // limits how far nested loops multiply.
    i64 mult_ = 1, cost_ = 0, budget_ = 0, maxmult_ = 1;
    // breakable_ counts loops and switches while continuable_ counts loops alone, since a continue
    // inside a switch belongs to the loop round it.
    int loops_ = 0, switches_ = 0, breakable_ = 0, continuable_ = 0;
    // Names the current function has declared, arguments and labels included. A block gives its
    // share back at its end, so the limits tested against it apply to what is in scope together.
    int symbols_ = 0;
    // A scratch variable is used once in a statement, so two cuts in one expression cannot store
    // to the same one. stmt() empties the list.
    std::vector<std::string> temps_used_;
    int nodes_ = 0;  // expressions made since the statement began
    bool recdone_ = false;
    bool noempty_ = false;   // the next statement may not be ';' (a then-branch before else)
    int region_ = 0;         // inside a loop made by a backward goto
    // labels: body-level positions a forward goto may jump to
    struct Label {
        std::string name;
        // The index of the body-level statement the label precedes. A position equal to the number
        // of statements puts it at the end of the body.
        int pos;
    };
    std::vector<Label> labels_;
    // The body-level statement being written, however deep the code inside it is. A goto is
    // forward when its label's position is larger.
    int bodypos_ = 0;
    bool goto_seen_ = false;
    bool lastblock_locals_ = false;
    int blocklocals_ = 0;  // enclosing inner blocks that declare locals
    bool locals_seen_ = false;  // an inner block of this function has declared locals
};

// ---------------------------------------------------------------- output

void Gen::line(const std::string& text)
{
    out_.push_back(text.empty() ? std::string() : tabs(indent_) + text);
}

// Each round cuts at the last blank that fits and drops that blank. At one tab the limit is 63
// characters, so tab and text together reach at most 64. If no blank outside quotes fits, the rest
// goes out as one longer line.
void Gen::emit(const std::string& text)
{
    // break at blanks outside quotes; the pieces after the first are indented once more
    std::string rest = text;
    int ind = indent_;
    while (static_cast<int>(rest.size()) + ind > kLine) {
        int limit = kLine - ind;
        int cut = -1;
        // Backslashes need no handling here: charconst() and literal() put neither quote character
        // inside their quotes, and a double quote in a string is written \042. A new escape such
        // as \" would end the quoted state too early.
        char quote = 0;
        for (int i = 0; i < static_cast<int>(rest.size()) && i <= limit; ++i) {
            char ch = rest[static_cast<std::size_t>(i)];
            if (quote) {
                if (ch == quote) quote = 0;
            } else if (ch == '"' || ch == '\'') {
                quote = ch;
            } else if (ch == ' ' && i > 0) {
                cut = i;
            }
        }
        if (cut <= 0) break;
        out_.push_back(tabs(ind) + rest.substr(0, static_cast<std::size_t>(cut)));
        rest = rest.substr(static_cast<std::size_t>(cut) + 1);
        ind = indent_ + 1;
    }
    out_.push_back(tabs(ind) + rest);
}

// ---------------------------------------------------------------- scope

std::vector<Obj*> Gen::visible()
{
    // The pointers lead into the vectors themselves, so a list is good until an object is added to
    // one of them. Callers collect, pick and use at once. Before the first function there is no
    // cur_, and the globals are what is left.
    std::vector<Obj*> v;
    for (auto& g : globals_) v.push_back(&g);
    if (cur_)
        for (auto& p : cur_->params) v.push_back(&p);
    for (auto& s : scopes_)
        for (auto& o : s) v.push_back(&o);
    return v;
}

// Names are unique through fresh(), so the first match is the object. Callers pass the text of an
// expression from scalar(), which is the bare name.
Obj* Gen::find(const std::string& name)
{
    for (Obj* o : visible())
        if (o->name == name) return o;
    return nullptr;
}

// ---------------------------------------------------------------- constants

Ex Gen::number(i64 v)
{
    Ex e;
    e.lo = e.hi = v;
    // C has no negative constants: -5 is a unary minus applied to 5, hence the lower precedence.
    // -32768 works in 16 bits as well, where 32768 and its negation are the same bits.
    if (v < 0) {
        e.s = "-" + std::to_string(-v);
        e.prec = P_UNARY;
    } else {
        e.s = std::to_string(v);
    }
    return e;
}

// Returns the source text and stores the value both sides give it. Most results are one character;
// one in ten is a two-character constant, which can exceed 255, so a caller that needs a byte has
// to draw again.
std::string Gen::charconst(i64* value)
{
    static const char plain[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#%&()*+,-./:;<=>[]^_{|}~";
    int k = r_.below(10);
    if (k < 6) {
        char ch = plain[r_.below(static_cast<int>(sizeof plain) - 1)];
        *value = static_cast<unsigned char>(ch);
        return std::string("'") + ch + "'";
    }
    if (k < 8) {
        static const char* esc[] = {"\\n", "\\t", "\\0", "\\\\", "\\b", "\\r", "\\f"};
        static const int val[] = {10, 9, 0, 92, 8, 13, 12};
        int i = r_.below(7);
        *value = val[i];
        return std::string("'") + esc[i] + "'";
    }
    if (k < 9) {
        int v = r_.range(0, 255);
        *value = v;
        std::string oct;
        // Leading zeros are left out, so lengths from one to three digits occur. For 65 the digits
        // are 65 / 64 = 1, 65 / 8 % 8 = 0 and 65 % 8 = 1, giving \101; for 10 the first test fails
        // and the result is \12.
        if (v >= 64) oct += static_cast<char>('0' + v / 64);
        if (v >= 8) oct += static_cast<char>('0' + v / 8 % 8);
        oct += static_cast<char>('0' + v % 8);
        return "'\\" + oct + "'";
    }
    // two characters: the first in the high byte, as the host does it too
    char a = plain[r_.below(52)];
    // The first character comes from the 52 letters, so the value is at most 'z' * 256 + '~' =
    // 31358 and stays positive in 16 bits.
    char b = plain[r_.below(static_cast<int>(sizeof plain) - 1)];
    *value = static_cast<unsigned char>(a) * 256 + static_cast<unsigned char>(b);
    return std::string("'") + a + b + "'";
}

// With exact_only set the value fits in 16 bits: the last case gets weight 0 and a hex constant of
// four digits starts below 8, so 0x7FFF is its largest. Otherwise 0xFFFF may come out, with 65535
// as its bound, and whoever needs the exact value cuts it later.
Ex Gen::constant(bool exact_only)
{
    int k = r_.weighted({30, 15, 10, 10, 12, 8, 6, exact_only ? 0 : 6});
    switch (k) {
    case 0: return number(r_.range(0, 9));
    case 1: return number(r_.range(10, 255));
    case 2: return number(r_.range(256, 32767));
    case 3: return number(-r_.range(1, r_.chance(80) ? 300 : 32768));
    case 4: {
        i64 v = 0;
        Ex e;
        e.s = charconst(&v);
        e.lo = e.hi = v;
        return e;
    }
    case 5: {
        int digits = r_.range(1, 4);
        std::string s = r_.chance(80) ? "0x" : "0X";
        i64 v = 0;
        for (int i = 0; i < digits; ++i) {
            int d = r_.below(16);
            if (i == 0 && digits == 4 && exact_only) d = r_.below(8);
            v = v * 16 + d;
            s += (r_.chance(50) ? "0123456789ABCDEF" : "0123456789abcdef")[d];
        }
        Ex e;
        e.s = s;
        e.lo = e.hi = v;
        return e;
    }
    case 6:
        if (!macros_.empty()) {
            const auto& m = r_.pick(macros_);
            Ex e;
            e.s = m.first;
            e.lo = e.hi = m.second;
            return e;
        }
        return number(r_.range(0, 99));
    default: {
        // beyond 32767: kestrel wraps it, the host does not
        Ex e;
        i64 v = r_.range(32768, 65535);
        e.s = std::to_string(v);
        e.lo = e.hi = v;
        return e;
    }
    }
}

std::string Gen::literal(int minlen)
{
    static const char chars[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:;!-+=*/()<>";
    // minlen counts the closing zero, so a need of 4 elements asks for 3 characters or more. An
    // escape is one character of the string however long its source is.
    int n = std::max(minlen - 1, r_.chance(8) ? r_.range(13, 40) : r_.range(0, 12));
    std::string s = "\"";
    // at most 40 characters of source, so that a line can hold it
    for (int i = 0; i < n && s.size() < 37; ++i) {
        int k = r_.below(30);
        if (k == 0) {
            s += "\\n";
        } else if (k == 1) {
            s += "\\t";
        } else if (k == 2) {
            // Octal escapes in strings are written with three digits, so a digit that happens to
            // follow is not drawn into them. The loops in globals_part() that count a string's
            // characters rely on the three digits as well.
            s += "\\042";
        } else if (k == 3) {
            s += "\\\\";
        } else if (k == 4) {
            s += "\\101";
        } else {
            s += chars[r_.below(static_cast<int>(sizeof chars) - 1)];
        }
    }
    return s + "\"";
}

// ---------------------------------------------------------------- expressions

Ex Gen::exact(Ex e, const Cons& c)
{
    // Brings an expression to a value both sides agree on. It returns e itself if nothing is
    // needed, and otherwise wraps it by !!, a mask, a store into a scratch variable or arithmetic
    // that folds it into the 16-bit range. The constraints matter for the scratch store alone.
    if (e.exact()) return e;
    if (e.logic) {
        Ex w;
        // The double negation maps 1 and 4096 to the same 1, after which the value can be used as
        // a number.
        w.s = "!!" + paren(e, P_UNARY);
        w.prec = P_UNARY;
        w.lo = 0;
        w.hi = 1;
        merge(w, e);
        return w;
    }
    int k = r_.below(10);
    Ex w;
    merge(w, e);
    if (k < 4) {
        // A mask of at most 32767 keeps low bits, which agree on both sides, and clears the sign,
        // so the result lies between 0 and the mask.
        static const int masks[] = {255, 127, 15, 7, 1023, 4095, 32767, 0x7FFF, 0xFF, 0x3FF, 0x1F};
        int i = r_.below(11);
        std::string m = i < 7 ? std::to_string(masks[i])
                              : (i == 7 ? "0x7FFF" : i == 8 ? "0xFF" : i == 9 ? "0x3FF" : "0x1F");
        w.s = paren(e, P_BAND) + " & " + m;
        w.prec = P_BAND;
        w.lo = 0;
        w.hi = masks[i];
        return w;
    }
    w.lo = kMin;
    w.hi = kMax;
    // scopes_ has a first entry just while a function is being written, which is what testing cur_
    // ensures.
    if (k < 7 && cur_) {
        // storing into a 16-bit scratch variable cuts the value on the host too
        for (auto& s : scopes_.front()) {
            if (s.temp && !has(temps_used_, s.name) && c.can_write(s.name)) {
                temps_used_.push_back(s.name);
                w.s = "(" + s.name + " = " + paren(e, P_ASSIGN) + ")";
                w.wr.push_back(s.name);
                return w;
            }
        }
    }
    // Adding 32768, keeping 16 bits and subtracting it again moves the value into -32768 to 32767.
    // For 40000: 72768 & 65535 is 7232, and 7232 - 32768 is -25536, which is 40000 - 65536. The +
    // binds tighter than the &, so the sum needs no parentheses of its own.
    if (r_.chance(70))
        w.s = "((" + paren(e, P_ADD) + " + 32768 & 65535) - 32768)";
    else
        w.s = "((" + paren(e, P_ADD) + " + 0x8000 & 0xFFFF) - 0x8000)";
    return w;
}

// Gives a subscript whose value is exact and lies in 0 to n - 1, so n must be at least 1. When the
// chosen form finds no fitting counter or macro, control falls through to the constant at the end.
Ex Gen::index(const Cons& c, int n)
{
    if (n <= 1 && r_.chance(70)) return number(0);
    int k = r_.weighted({30, 35, 15, 15, 5});
    if (k == 1) {
        std::vector<Obj*> cs;
        for (Obj* o : visible())
            if (o->counter && o->active && o->lo >= 0 && o->hi <= n - 1 && c.can_read(o->name))
                cs.push_back(o);
        if (!cs.empty()) {
            Obj* o = r_.pick(cs);
            Ex e;
            e.s = o->name;
            e.lo = o->lo;
            e.hi = o->hi;
            e.rd.push_back(o->name);
            // a counter with a step that stays inside
            if (r_.chance(25) && o->hi + 1 <= n - 1) {
                e.s += " + 1";
                e.prec = P_ADD;
                e.lo++;
                e.hi++;
            } else if (r_.chance(20) && o->lo >= 1) {
                e.s += " - 1";
                e.prec = P_ADD;
                e.lo--;
                e.hi--;
            }
            return e;
        }
    }
    if (k == 2 && n >= 2) {
        // Grows to the largest power of two not above n. For n = 6 it stops at 4 and the mask 3
        // gives 0 to 3, so some elements are out of reach but none is passed. For n = 8 the mask
        // is 7.
        int m = 1;
        while (m * 2 - 1 <= n - 1) m *= 2;
        Ex a = gen(c, 1);
        Ex e;
        merge(e, a);
        e.s = paren(a, P_BAND) + " & " + std::to_string(m - 1);
        e.prec = P_BAND;
        e.lo = 0;
        e.hi = m - 1;
        return e;
    }
    if (k == 3 && n >= 2) {
        Ex a = gen(c, 1);
        Ex e;
        merge(e, a);
        // The remainder needs an exact operand that is not negative, and & 32767 gives both
        // without genx(). For a = -1 and n = 5 that is 32767 % 5 = 2.
        e.s = "(" + paren(a, P_BAND) + " & 32767) % " + std::to_string(n);
        e.prec = P_MUL;
        e.lo = 0;
        e.hi = n - 1;
        return e;
    }
    if (k == 4 && !macros_.empty()) {
        for (const auto& m : macros_)
            if (m.second >= 0 && m.second < n) {
                Ex e;
                e.s = m.first;
                e.lo = e.hi = m.second;
                return e;
            }
    }
    return number(r_.below(n));
}

// The count stays within 0 to 15, below the width of an int on both sides. Its upper bound also
// matters to the caller, which uses it to see how far a left shift may carry the value.
Ex Gen::shift_count(const Cons& c)
{
    int k = r_.weighted({60, 25, 15});
    if (k == 1) {
        Ex a = gen(c, 1);
        Ex e;
        merge(e, a);
        int m = r_.chance(50) ? 15 : (r_.chance(50) ? 7 : 3);
        e.s = paren(a, P_BAND) + " & " + std::to_string(m);
        e.prec = P_BAND;
        e.lo = 0;
        e.hi = m;
        return e;
    }
    if (k == 2) {
        for (Obj* o : visible())
            if (o->counter && o->active && o->lo >= 0 && o->hi <= 15 && c.can_read(o->name)) {
                Ex e;
                e.s = o->name;
                e.lo = o->lo;
                e.hi = o->hi;
                e.rd.push_back(o->name);
                return e;
            }
    }
    return number(r_.range(0, 15));
}

// Gives an exact value that cannot be 0: an odd number through | 1, a number from 1 to 8, or a
// constant other than 0 of either sign.
Ex Gen::divisor(const Cons& c)
{
    int k = r_.weighted({50, 25, 25});
    if (k == 1) {
        Ex a = genx(c, 1);
        Ex e;
        merge(e, a);
        e.s = "(" + paren(a, P_BOR) + " | 1)";
        // Wider than needed for many operands. The negative lower bound makes the division take
        // its general case, which is right for divisors of either sign.
        e.lo = std::min<i64>(a.lo, -32767);
        e.hi = 32767;
        return e;
    }
    if (k == 2) {
        Ex a = gen(c, 1);
        Ex e;
        merge(e, a);
        e.s = "(" + paren(a, P_BAND) + " & 7) + 1";
        e.prec = P_ADD;
        e.lo = 1;
        e.hi = 8;
        return e;
    }
    i64 v = r_.chance(80) ? r_.range(1, 20) : r_.range(21, 3000);
    if (r_.chance(25)) v = -v;
    return number(v);
}

// Builds +, - and *, where agreement modulo 65536 survives, so operands may stay wide. They are
// cut just when the host's bounds would pass kWide, first a and then b, and the bounds are worked
// out again after each cut.
Ex Gen::ring(const char* op, int prec, Ex a, Ex b, const Cons& c)
{
    auto bounds = [&](const Ex& x, const Ex& y, i64* lo, i64* hi) {
        std::string o = op;
        if (o == "+") {
            *lo = x.lo + y.lo;
            *hi = x.hi + y.hi;
        } else if (o == "-") {
            *lo = x.lo - y.hi;
            *hi = x.hi - y.lo;
        } else {
            // The extremes of a product lie at the corners of the two ranges. For -2 to 3 times -5
            // to 4 the corners are 10, -8, -15 and 12, so the result is bounded by -15 and 12.
            i64 p[4] = {x.lo * y.lo, x.lo * y.hi, x.hi * y.lo, x.hi * y.hi};
            *lo = *std::min_element(p, p + 4);
            *hi = *std::max_element(p, p + 4);
        }
    };
    i64 lo = 0, hi = 0;
    bounds(a, b, &lo, &hi);
    if (lo < -kWide || hi > kWide) {
        a = exact(a, c);
        bounds(a, b, &lo, &hi);
    }
    if (lo < -kWide || hi > kWide) {
        b = exact(b, after(c, a));
        bounds(a, b, &lo, &hi);
    }
    Ex e;
    merge(e, a);
    merge(e, b);
    std::string bs = paren(b, prec + 1);
    e.s = paren(a, prec) + " " + op + " " + bs;
    e.prec = prec;
    e.lo = lo;
    e.hi = hi;
    return e;
}

// the bounds of &, | and ^
static void bitbounds(const std::string& op, const Ex& a, const Ex& b, i64* lo, i64* hi)
{
    // One operand that is not negative is enough to bound an &: 0 to 255 with any 16-bit value
    // gives 0 to 255. With two such operands the smaller upper bound holds.
    if (op == "&" && (a.lo >= 0 || b.lo >= 0)) {
        *lo = 0;
        *hi = a.lo >= 0 && b.lo >= 0 ? std::min(a.hi, b.hi) : (a.lo >= 0 ? a.hi : b.hi);
        return;
    }
    // In the other cases the result stays within the bits of the larger operand. For -5 to 100
    // with 0 to 20 the largest magnitude is 100, p grows to 128 and the bounds become -128 to 127.
    i64 m = std::max({-a.lo, a.hi, -b.lo, b.hi, i64(1)});
    i64 p = 1;
    while (p <= m) p *= 2;
    if (a.lo >= 0 && b.lo >= 0) {
        *lo = 0;
        *hi = p - 1;
    } else {
        *lo = -p;
        *hi = p - 1;
    }
}

// Builds a random expression of at most the given depth. Operands are made from left to right, a
// later unsequenced one under after() of the earlier, and then text, effects and bounds are
// combined. The value may lie outside 16 bits, but it is not a logic value: those come from cond()
// and pass through exact() or ?: here.
Ex Gen::gen(const Cons& c, int depth)
{
    // a statement's expressions stay within some 60 operators
    if (out_.size() > kFull || ++nodes_ > 60) depth = std::min(depth, nodes_ > 90 ? 0 : 1);
    if (depth <= 0 || r_.chance(20)) return leaf(c);
    // The names stand for positions in the weight list below, so a new shape must be added at the
    // same place in both.
    enum { ADD, SUB, MUL, DIV, MOD, SHL, SHR, BIT, REL, UN, LOG, COND, ASG, COMMA, CALL };
    int k = r_.weighted({14, 12, 9, 5, 5, 4, 4, 9, 8, 8, 3, 5, 3, c.nocomma ? 0 : 2, 5});
    switch (k) {
    case ADD:
    case SUB:
    case MUL: {
        Ex a = gen(c, depth - 1);
        Ex b = gen(after(c, a), depth - 1);
        return ring(k == ADD ? "+" : k == SUB ? "-" : "*", k == MUL ? P_MUL : P_ADD, a, b, c);
    }
    case DIV:
    case MOD: {
        Ex a = genx(c, depth - 1);
        Ex b = divisor(after(c, a));
        Ex e;
        merge(e, a);
        merge(e, b);
        e.s = paren(a, P_MUL) + (k == DIV ? " / " : " % ") + paren(b, P_UNARY);
        e.prec = P_MUL;
        i64 bmax = std::max(-b.lo, b.hi);
        if (k == DIV) {
            // -32768 / -1 is 32768 on the host. Taking the larger magnitude of a keeps that value
            // inside the bounds, so the quotient is seen as inexact and is cut before an exact
            // use.
            i64 m = std::max(-a.lo, a.hi);
            if (b.lo >= 1) {
                e.lo = std::min<i64>(a.lo, 0);
                e.hi = std::max<i64>(a.hi, 0);
            } else {
                e.lo = -m;
                e.hi = m;
            }
        } else {
            // The remainder has the sign of a and is smaller than the divisor. For a in -100 to
            // 1000 and a divisor of 7 the bounds are -6 and 6.
            e.lo = a.lo < 0 ? std::max(a.lo, -(bmax - 1)) : 0;
            e.hi = a.hi > 0 ? std::min(a.hi, bmax - 1) : 0;
        }
        return e;
    }
    case SHL:
    case SHR: {
        // A right shift brings high bits down into the result, so its left operand must be exact.
        // For << the low bits are enough, and a is cut below only if the shift could pass kWide.
        Ex a = k == SHR ? genx(c, depth - 1) : gen(c, depth - 1);
        Ex n = shift_count(after(c, a));
        // With a count of up to 15 the limit is 2^30 >> 15 = 32768, which a 16-bit value meets.
        // The cut comes after the count is made but cannot disturb it: a scratch variable is taken
        // once in a statement.
        if (k == SHL && (a.lo < -(kWide >> n.hi) || a.hi > (kWide >> n.hi))) a = exact(a, c);
        Ex e;
        merge(e, a);
        merge(e, n);
        e.s = paren(a, P_SHIFT) + (k == SHL ? " << " : " >> ") + paren(n, P_ADD);
        e.prec = P_SHIFT;
        if (k == SHL) {
            i64 v[4] = {a.lo << n.lo, a.lo << n.hi, a.hi << n.lo, a.hi << n.hi};
            e.lo = *std::min_element(v, v + 4);
            e.hi = *std::max_element(v, v + 4);
        } else {
            i64 v[4] = {a.lo >> n.lo, a.lo >> n.hi, a.hi >> n.lo, a.hi >> n.hi};
            e.lo = *std::min_element(v, v + 4);
            e.hi = *std::max_element(v, v + 4);
        }
        return e;
    }
    case BIT: {
        static const char* ops[] = {"&", "|", "^"};
        static const int precs[] = {P_BAND, P_BOR, P_XOR};
        int i = r_.below(3);
        Ex a = gen(c, depth - 1);
        // bitbounds() rounds up to a power of two, so operands are held to half of kWide: a
        // magnitude of 2^29 gives p = 2^30, still inside the limit.
        if (a.lo < -kWide / 2 || a.hi > kWide / 2) a = exact(a, c);
        Ex b = gen(after(c, a), depth - 1);
        if (b.lo < -kWide / 2 || b.hi > kWide / 2) b = exact(b, after(c, a));
        Ex e;
        merge(e, a);
        merge(e, b);
        e.s = paren(a, precs[i]) + " " + ops[i] + " " + paren(b, precs[i] + 1);
        e.prec = precs[i];
        bitbounds(ops[i], a, b, &e.lo, &e.hi);
        return e;
    }
    case REL: {
        static const char* ops[] = {"<", "<=", ">", ">=", "==", "!="};
        int i = r_.below(6);
        int p = i < 4 ? P_REL : P_EQ;
        Ex a = genx(c, depth - 1);
        Ex b = genx(after(c, a), depth - 1);
        Ex e;
        merge(e, a);
        merge(e, b);
        e.s = paren(a, p) + " " + ops[i] + " " + paren(b, p + 1);
        e.prec = p;
        e.lo = 0;
        e.hi = 1;
        return e;
    }
    case UN: {
        int i = r_.below(3);
        Ex a = i == 2 ? genx(c, depth - 1) : gen(c, depth - 1);
        Ex e;
        merge(e, a);
        std::string s = paren(a, P_UNARY);
        if (i == 0) {
            // The blank keeps a minus in front of -5 from becoming the operator --.
            e.s = (s[0] == '-' ? "- " : "-") + s;
            e.lo = -a.hi;
            e.hi = -a.lo;
        } else if (i == 1) {
            e.s = "~" + s;
            // ~x is -x - 1, so the bounds change places: 0 to 255 becomes -256 to -1.
            e.lo = -a.hi - 1;
            e.hi = -a.lo - 1;
        } else {
            e.s = "!" + s;
            e.lo = 0;
            e.hi = 1;
        }
        e.prec = P_UNARY;
        return e;
    }
    case LOG: {
        // The truth value itself differs between the sides, so it leaves here either as 0 or 1
        // through exact() or as the choice between two ordinary values.
        Ex l = cond(c, depth - 1);
        if (!l.logic || r_.chance(50)) return exact(l, c);
        // a truth value turned into a number by ?:
        Cons bc = c;
        if (c.args && !opt_.all) bc.nocomma = true;
        Ex x = gen(bc, depth - 2);
        Ex y = gen(bc, depth - 2);
        Ex e;
        merge(e, l);
        merge(e, x);
        merge(e, y);
        e.s = paren(l, P_LOR) + " ? " + paren(x, P_LOR) + " : " + paren(y, P_LOR);
        e.prec = P_COND;
        e.lo = std::min(x.lo, y.lo);
        e.hi = std::max(x.hi, y.hi);
        return e;
    }
    case COND: {
        Ex l = cond(c, depth - 1);
        Cons bc = c;
        if (c.args && !opt_.all) bc.nocomma = true;
        // Both branches get the outer constraints, not after(l): the condition is complete before
        // a branch starts, and the two branches do not both run. Their effects are still merged,
        // since either may happen.
        Ex x = gen(bc, depth - 1);
        Ex y = gen(bc, depth - 1);
        Ex e;
        merge(e, l);
        merge(e, x);
        merge(e, y);
        e.s = paren(l, P_LOR) + " ? " + paren(x, P_LOR) + " : " + paren(y, P_LOR);
        e.prec = P_COND;
        e.lo = std::min(x.lo, y.lo);
        e.hi = std::max(x.hi, y.hi);
        return e;
    }
    case ASG:
        if (auto e = assign_expr(c)) return *e;
        return leaf(c);
    case COMMA: {
        // The left side is chosen for its effect and its value is dropped. The comma sequences it
        // before b, so b is free to read or change what it wrote.
        std::optional<Ex> a = r_.chance(50) ? assign_expr(c) : incdec(c);
        if (!a) return leaf(c);
        Ex b = gen(c, depth - 1);
        Ex e;
        merge(e, *a);
        merge(e, b);
        e.s = "(" + paren(*a, P_ASSIGN) + ", " + paren(b, P_ASSIGN) + ")";
        e.lo = b.lo;
        e.hi = b.hi;
        return e;
    }
    default:
        if (auto e = call(c, true, depth - 1)) return *e;
        return leaf(c);
    }
}

// Makes an expression that is used for its truth. The result is either exact or marked logic, and
// in both cases zero and nonzero agree on the two sides.
Ex Gen::cond(const Cons& c, int depth)
{
    int k = r_.weighted({35, 12, 12, 8, 15, 10, opt_.all ? 3 : 0});
    // At depth 0 just two forms remain, a comparison and a plain value, and both end in leaves, so
    // the recursion stops. Case 0 has no label of its own and is handled by default.
    if (depth <= 0) k = r_.chance(60) ? 0 : 4;
    switch (k) {
    case 1:
    case 2: {
        // && and ||: the right side runs after the left, so only the outer context binds it
        Ex a = cond(c, depth - 1);
        Ex b = cond(c, depth - 1);
        int p = k == 1 ? P_LAND : P_LOR;
        Ex e;
        merge(e, a);
        merge(e, b);
        e.s = paren(a, p) + (k == 1 ? " && " : " || ") + paren(b, p + 1);
        e.prec = p;
        e.logic = true;
        e.lo = 0;
        e.hi = 4096;
        return e;
    }
    case 3: {
        Ex a = cond(c, depth - 1);
        Ex e;
        merge(e, a);
        e.s = "!" + paren(a, P_UNARY);
        e.prec = P_UNARY;
        e.lo = 0;
        e.hi = 1;
        return e;
    }
    case 4:
        return genx(c, depth);
    case 5: {
        // a comparison with a constant near the values the operand takes
        Ex a = genx(c, depth - 1);
        static const char* ops[] = {"<", "<=", ">", ">=", "==", "!="};
        int i = r_.below(6);
        int p = i < 4 ? P_REL : P_EQ;
        // Picks the constant from the first 1001 values of the operand's range. For 0 to 9 that is
        // 0 to 9; for a full 16-bit operand it is -32768 to -31768. The number is exact in either
        // case because the operand is.
        i64 v = a.lo + (a.hi > a.lo ? r_.below(static_cast<int>(std::min<i64>(a.hi - a.lo, 1000)) + 1) : 0);
        Ex b = number(v);
        Ex e;
        merge(e, a);
        e.s = paren(a, p) + " " + ops[i] + " " + paren(b, p + 1);
        e.prec = p;
        e.lo = 0;
        e.hi = 1;
        return e;
    }
    case 6: {
        // the value of a char assignment as a condition
        std::vector<Obj*> cs;
        for (Obj* o : visible())
            if (o->kind == Kind::Scalar && o->el == El::Char && !o->memory() && !o->fixed &&
                !o->counter && c.can_write(o->name))
                cs.push_back(o);
        if (cs.empty()) return genx(c, depth);
        Obj* o = r_.pick(cs);
        Cons ec = c;
        // The value may read the variable it is stored into but not store to it, which would make
        // two unsequenced stores.
        ec.nowrite.push_back(o->name);
        Ex v = gen(ec, depth - 1);
        if (v.lo < 0 || v.hi > 255) {
            // kestrel's char assignment keeps its whole value: C tests the stored byte
            Ex m;
            merge(m, v);
            m.s = paren(v, P_BAND) + " & 255";
            m.prec = P_BAND;
            m.lo = 0;
            m.hi = 255;
            v = m;
        }
        Ex e;
        merge(e, v);
        e.s = "(" + o->name + " = " + paren(v, P_ASSIGN) + ")";
        e.wr.push_back(o->name);
        e.eff = true;
        e.logic = true;
        e.lo = 0;
        e.hi = 255;
        return e;
    }
    default: {
        Ex a = genx(c, depth - 1);
        Ex b = genx(after(c, a), depth - 1);
        static const char* ops[] = {"<", "<=", ">", ">=", "==", "!="};
        int i = r_.below(6);
        int p = i < 4 ? P_REL : P_EQ;
        Ex e;
        merge(e, a);
        merge(e, b);
        e.s = paren(a, p) + " " + ops[i] + " " + paren(b, p + 1);
        e.prec = p;
        e.lo = 0;
        e.hi = 1;
        return e;
    }
    }
}

// Gathers the scalars that may be read or written here and picks one; an empty result means that
// the constraints leave none. The text returned is the bare name, which callers pass to find().
std::optional<Ex> Gen::scalar(const Cons& c, bool forwrite, bool intonly)
{
    std::vector<Obj*> cs;
    for (Obj* o : visible()) {
        if (o->kind != Kind::Scalar || o->temp || o->fnptr || o->reserved || !o->init) continue;
        if (intonly && o->el != El::Int) continue;
        // An idle counter has no known bounds, and a store to an active one would break the
        // promise that its loop ends.
        if (o->counter && (!o->active || forwrite)) continue;
        if (forwrite && o->fixed) continue;
        if (forwrite && cur_ && cur_->pure && o->memory()) continue;
        if (o->memory()) {
            if (forwrite ? !(c.effmem && c.dmw) : !c.mem) continue;
        } else if (forwrite ? !c.can_write(o->name) : !c.can_read(o->name)) {
            continue;
        }
        cs.push_back(o);
    }
    if (cs.empty()) return std::nullopt;
    Obj* o = r_.pick(cs);
    Ex e;
    e.s = o->name;
    // A counter brings the tight bounds of its loop, which is what lets sums and products of
    // counters stay exact without a cut.
    if (o->counter) {
        e.lo = o->lo;
        e.hi = o->hi;
    } else if (o->el == El::Char) {
        e.lo = 0;
        e.hi = 255;
    } else {
        e.lo = kMin;
        e.hi = kMax;
    }
    if (o->memory()) {
        // storing to a global needs no read to find it
        if (forwrite)
            e.effmem = e.dmw = true;
        else
            e.mem = true;
    } else {
        // A target is entered among the reads as well. value_cons() takes it off the written names
        // so that v1 = v1 + 1 is possible, and this entry then still keeps the value from writing
        // v1.
        e.rd.push_back(o->name);
        if (forwrite) e.wr.push_back(o->name);
    }
    if (forwrite) e.eff = true;
    return e;
}

// An element: of an array, of a two-dimensional array, or through a pointer.
std::optional<Ex> Gen::element(const Cons& c0, bool forwrite, El* el)
{
    // Finding an element can itself read memory, so even a store is refused where reading is
    // barred.
    if (!c0.mem || (forwrite && !(c0.effmem && c0.dmw))) return std::nullopt;
    std::vector<Obj*> cs;
    for (Obj* o : visible()) {
        if (o->kind == Kind::Scalar || o->fnptr || !o->init) continue;
        if (forwrite && (o->ro || (cur_ && cur_->pure && (o->global || o->kind == Kind::Ptr ||
                                                          o->kind == Kind::PtrArr))))
            continue;
        if (o->kind == Kind::Ptr) {
            if (o->walker ? !o->active : o->minlen < 1) continue;
            if (forwrite && !o->wr) continue;
            if (!c0.can_read(o->name) && !o->global) continue;
        }
        if (o->kind == Kind::PtrArr && o->ninit < 1) continue;
        // an array argument of a pure function is not written (wr says so)
        if (forwrite && !o->wr) continue;
        cs.push_back(o);
    }
    if (cs.empty()) return std::nullopt;
    Obj* o = r_.pick(cs);
    // the subscripts of a store do nothing to memory: they would be unsequenced with the value
    Cons c = c0;
    if (forwrite) c.effmem = c.dmw = false;
    Ex e;
    // a store finds its place from the subscripts and the pointer alone
    e.mem = !forwrite || (o->kind == Kind::Ptr && o->global) || o->kind == Kind::PtrArr;
    if (forwrite) e.effmem = e.dmw = e.eff = true;
    *el = o->el;
    switch (o->kind) {
    case Kind::Arr1: {
        if (opt_.all && r_.chance(15) && o->readable() >= 2) {
            // The offset shortens the range left for the subscript: with 6 readable elements and
            // an offset of 2 the subscript runs 0 to 3, and 2 + 3 is the last element.
            int k = r_.range(1, o->readable() - 1);
            Ex i = index(c, o->readable() - k);
            merge(e, i);
            e.s = "(" + o->name + " + " + std::to_string(k) + ")[" + i.s + "]";
            break;
        }
        Ex i = index(c, o->readable());
        merge(e, i);
        e.s = o->name + "[" + i.s + "]";
        break;
    }
    case Kind::Arr2: {
        Ex i = index(c, o->len);
        Ex j = index(after(c, i), o->cols);
        merge(e, i);
        merge(e, j);
        e.s = o->name + "[" + i.s + "][" + j.s + "]";
        break;
    }
    case Kind::PtrArr: {
        // Just the elements that hold a pointer are indexed, and just the first object behind each
        // is used, so no subscript needs checking on that side.
        Ex i = index(c, o->ninit);
        merge(e, i);
        e.s = "*" + o->name + "[" + i.s + "]";
        e.prec = P_UNARY;
        break;
    }
    default: {
        // Recording the name keeps a subscript or another operand from moving the pointer at the
        // same time. A global pointer is covered by the mem flag set above.
        if (!o->global) e.rd.push_back(o->name);
        // A walker is known to be good for the element it stands on and no further, so it is used
        // as *w alone.
        int n = o->walker ? 1 : o->minlen;
        int k = r_.below(3);
        if (k == 0 || n == 1) {
            e.s = "*" + o->name;
            e.prec = P_UNARY;
        } else if (k == 1) {
            Ex i = index(after(c, e), n);
            merge(e, i);
            e.s = o->name + "[" + i.s + "]";
        } else {
            e.s = "*(" + o->name + " + " + std::to_string(r_.below(n)) + ")";
            e.prec = P_UNARY;
        }
        break;
    }
    }
    if (o->el == El::Char) {
        e.lo = 0;
        e.hi = 255;
    } else {
        e.lo = kMin;
        e.hi = kMax;
    }
    return e;
}

std::optional<Ex> Gen::incdec(const Cons& c)
{
    std::optional<Ex> t;
    El el = El::Int;
    if (r_.chance(70)) {
        t = scalar(c, true, false);
        if (t && find(t->s)) el = find(t->s)->el;
    } else {
        t = element(c, true, &el);
    }
    if (!t) return std::nullopt;
    Ex e = *t;
    const char* op = r_.chance(50) ? "++" : "--";
    // Postfix binds tighter than *, so *v1 must become (*v1)++. Without the parentheses the
    // pointer would be stepped instead of the object.
    std::string target = paren(e, P_POST);
    if (r_.chance(50)) {
        e.s = target + op;
        e.prec = P_POST;
    } else {
        e.s = op + target;
        e.prec = P_UNARY;
    }
    add_all(e.rd, e.wr);
    if (el == El::Char) {
        e.lo = 0;
        e.hi = 255;
    } else {
        e.lo = kMin;
        e.hi = kMax;
    }
    return e;
}

// The constraints on the value stored into t, a scalar or element chosen for writing.
Cons Gen::value_cons(const Cons& c, const Ex& t)
{
    Ex addr = t;  // its subscripts and pointer, read before the store
    // The store takes place after the value is known, so its effect is taken off the address part.
    // If it stayed, after() would bar the value from reading memory and g1 = g2 + 1 could not be
    // made.
    addr.effmem = addr.dmw = addr.eff = false;
    // the value may read a scalar target itself, but nothing its subscripts write
    addr.wr.erase(std::remove(addr.wr.begin(), addr.wr.end(), t.s), addr.wr.end());
    Cons vc = after(c, addr);
    if (t.dmw) vc.dmw = false;  // a second store could hit the same place
    return vc;
}

// (v = e) for an int target, whose value is the value stored on both sides
std::optional<Ex> Gen::assign_expr(const Cons& c)
{
    std::optional<Ex> t;
    El el = El::Int;
    if (r_.chance(75)) {
        t = scalar(c, true, true);
    } else {
        t = element(c, true, &el);
        if (el != El::Int) t.reset();
    }
    if (!t) return std::nullopt;
    // The value need not be exact: the store cuts it to 16 bits on both sides, and the result
    // carries the full 16-bit range whatever the bounds of v were.
    Ex v = gen(value_cons(c, *t), 2);
    Ex e = *t;
    merge(e, v);
    e.s = "(" + t->s + " = " + paren(v, P_ASSIGN) + ")";
    e.prec = P_POST;
    e.lo = kMin;
    e.hi = kMax;
    return e;
}

// Tries up to six times to find a leaf that fits the constraints and then settles for a constant,
// which touches nothing. So an expression can be made however much is barred.
Ex Gen::leaf(const Cons& c)
{
    for (int tries = 0; tries < 6; ++tries) {
        int k = r_.weighted({28, 30, 20, 6, 5, 4});
        if (k == 0) return constant(false);
        if (k == 1) {
            if (auto e = scalar(c, false, false)) return *e;
        } else if (k == 2) {
            El el;
            if (auto e = element(c, false, &el)) return *e;
        } else if (k == 3) {
            if (auto e = call(c, true, 1)) return *e;
        } else if (k == 4) {
            if (auto e = incdec(c)) return *e;
        } else {
            if (auto e = assign_expr(c)) return *e;
        }
    }
    return constant(false);
}

// Finds an expression for a pointer that meets the need, or nothing. It first lists the objects of
// each kind that qualify, then picks a kind by weight, and a kind without candidates has weight 0.
// The Ex has no useful bounds: callers use its text and its effects.
std::optional<Ex> Gen::ptrsrc(const Cons& c, const Need& n)
{
    std::vector<int> kinds;  // 0 array, 1 pointer, 2 literal, 3 array of pointers, 4 &scalar
    std::vector<Obj*> arrays, ptrs, parrs, scalars, rows;
    for (Obj* o : visible()) {
        if (n.globalonly && !o->global) continue;
        if (o->el != n.el || o->fnptr || o->walker || !o->init || o->reserved) continue;
        // A pointer declared at depth 0 may not take an array of an inner block at depth 1, whose
        // storage ends with the block while the pointer lives on.
        if (o->depth > n.maxdepth) continue;
        if (o->kind == Kind::Arr1 && o->readable() >= n.minlen && (!n.wr || !o->ro) &&
            (!n.strz || o->ro))
            arrays.push_back(o);
        if (o->kind == Kind::Ptr && o->minlen >= n.minlen && (!n.wr || o->wr) &&
            (!n.strz || o->strz) && (o->global ? c.mem : c.can_read(o->name)))
            ptrs.push_back(o);
        if (o->kind == Kind::PtrArr && o->ninit > 0 && o->minlen >= n.minlen &&
            (!n.wr || o->wr) && (!n.strz || o->strz) && c.mem)
            parrs.push_back(o);
        if (o->kind == Kind::Scalar && !o->counter && !o->temp && !o->fixed &&
            (o->global || o->addr) && n.minlen <= 1 && !n.strz && c.mem)
            scalars.push_back(o);
        // a second dimension of 1 makes no rows in kestrel: m[i] is then the element m[i][0]
        if (opt_.all && o->kind == Kind::Arr2 && o->cols >= 2 && o->cols >= n.minlen && !n.strz)
            rows.push_back(o);
    }
    // The positions are the case numbers of the switch below: the five kinds listed above, then 5
    // for a row and 6 for a ?: between pointers.
    std::vector<int> w = {
        arrays.empty() ? 0 : 40, ptrs.empty() ? 0 : 30,
        (n.el == El::Char && !n.wr) ? 10 : 0, parrs.empty() ? 0 : 10,
        scalars.empty() ? 0 : 8, rows.empty() ? 0 : 8,
        opt_.all ? 6 : 0};
    int total = 0;
    for (int x : w) total += x;
    if (total == 0) return std::nullopt;
    int k = r_.weighted(w);
    Ex e;
    switch (k) {
    case 0: {
        Obj* o = r_.pick(arrays);
        // The elements that may be skipped at the front. With 8 readable and 3 needed it is 5, and
        // starting at element 5 leaves 5, 6 and 7.
        int room = o->readable() - n.minlen;
        int v = r_.below(3);
        if (v == 0 || room == 0) {
            e.s = o->name;
        } else if (v == 1) {
            e.s = o->name + " + " + std::to_string(r_.range(1, room));
            e.prec = P_ADD;
        } else {
            Ex i = index(c, room + 1);
            merge(e, i);
            e.s = "&" + o->name + "[" + i.s + "]";
            e.prec = P_UNARY;
        }
        return e;
    }
    case 1: {
        Obj* o = r_.pick(ptrs);
        if (o->global)
            e.mem = true;
        else
            e.rd.push_back(o->name);
        int room = o->minlen - n.minlen;
        if (room > 0 && r_.chance(30)) {
            e.s = o->name + " + " + std::to_string(r_.range(1, room));
            e.prec = P_ADD;
        } else {
            e.s = o->name;
        }
        return e;
    }
    case 2:
        e.s = literal(n.minlen);
        return e;
    case 3: {
        Obj* o = r_.pick(parrs);
        Ex i = index(c, o->ninit);
        merge(e, i);
        e.mem = true;
        e.s = o->name + "[" + i.s + "]";
        return e;
    }
    case 4: {
        Obj* o = r_.pick(scalars);
        e.s = "&" + o->name;
        e.prec = P_UNARY;
        return e;
    }
    case 5: {
        // one subscript on a two-dimensional array: a row
        Obj* o = r_.pick(rows);
        Ex i = index(c, o->len);
        merge(e, i);
        e.s = o->name + "[" + i.s + "]";
        return e;
    }
    default: {
        // ?: with pointer branches
        Need m = n;
        Ex l = cond(c, 1);
        auto x = ptrsrc(c, m);
        auto y = ptrsrc(c, m);
        // Without both branches there is no ?: to build. The result is then x alone, or nothing if
        // x is the one that was not found, and the condition is dropped with its effects.
        if (!x || !y) return x;
        merge(e, l);
        merge(e, *x);
        merge(e, *y);
        e.s = paren(l, P_LOR) + " ? " + paren(*x, P_LOR) + " : " + paren(*y, P_LOR);
        e.prec = P_COND;
        return e;
    }
    }
}

// Writes the arguments of one call. They are unsequenced among themselves, so each is made under
// after() of those before it, and their effects gather in flags for the caller. selfcall is set
// when a recursive function calls itself.
std::string Gen::args_text(const Func& f, const Cons& c0, Ex& flags, int depth, bool selfcall)
{
    Cons c = c0;
    c.args = true;
    std::string s;
    for (std::size_t i = 0; i < f.params.size(); ++i) {
        const Obj& p = f.params[i];
        Ex a;
        // The depth argument stands first by the construction in function(). A self-call passes
        // one less and another caller passes 0 to kRecDepth. An arbitrary value here could make
        // the recursion run far too deep.
        if (f.rec && i == 0) {
            if (selfcall) {
                a.s = p.name + " - 1";
                a.prec = P_ADD;
                a.rd.push_back(p.name);
            } else {
                a = number(r_.range(0, kRecDepth));
            }
        } else if (p.fnptr) {
            a.s = funcs_[static_cast<std::size_t>(r_.pick(p.targets))].name;
        } else if (p.kind == Kind::Scalar && p.el == El::Int) {
            // An int argument is stored into a 16-bit object, so agreement modulo 65536 is enough.
            // A char argument below must be exact and within 0 to 255.
            a = gen(c, depth);
        } else if (p.kind == Kind::Scalar) {
            a = genx(c, depth);
            if (a.lo < 0 || a.hi > 255) {
                Ex m;
                merge(m, a);
                m.s = paren(a, P_BAND) + (r_.chance(50) ? " & 255" : " & 127");
                m.prec = P_BAND;
                m.lo = 0;
                m.hi = 255;
                a = m;
            }
        } else if (p.kind == Kind::Arr2) {
            std::vector<Obj*> cs;
            for (Obj* o : visible())
                if (o->kind == Kind::Arr2 && o->cols == p.cols && o->len >= p.len && o->el == p.el)
                    cs.push_back(o);
            a.s = cs.empty() ? std::string("0") : r_.pick(cs)->name;
        } else {
            // The default depth limit lets an argument point into an inner block: the call is over
            // before the block ends.
            Need n{p.el, p.minlen, p.wr, p.strz, false};
            auto src = ptrsrc(c, n);
            if (src) {
                a = *src;
            } else {
                // a global array always fits: its address reads nothing
                for (const auto& g : globals_)
                    if (g.kind == Kind::Arr1 && g.el == n.el && g.readable() >= n.minlen &&
                        (!n.wr || !g.ro) && (!n.strz || g.ro)) {
                        a.s = g.name;
                        break;
                    }
            }
        }
        merge(flags, a);
        c = after(c, a);
        c.args = true;
        if (i) s += ", ";
        // kestrel takes the arguments after a bare ?: as part of its false branch
        s += paren(a, opt_.all ? P_ASSIGN : P_COND + 1);
    }
    return s;
}

// Calls a function written earlier, or returns nothing. With forvalue set, void functions are left
// out. Reading memory must be allowed even for a pure function, so constraints without mem rule
// out calls altogether.
std::optional<Ex> Gen::call(const Cons& c, bool forvalue, int depth)
{
    if (!c.mem || !cur_) return std::nullopt;
    std::vector<int> cs;
    for (int i = 0; i < cur_->index; ++i) {
        const Func& f = funcs_[static_cast<std::size_t>(i)];
        if (forvalue && f.isvoid) continue;
        if (!f.pure && (!c.effmem || cur_->pure)) continue;
        if (cost_ + f.cost * mult_ > budget_) continue;
        cs.push_back(i);
    }
    if (cs.empty()) return std::nullopt;
    const Func& f = funcs_[static_cast<std::size_t>(r_.pick(cs))];
    // Charged before the arguments are made, so calls inside them are chosen against what is left
    // of the budget.
    cost(f.cost);
    Ex e;
    // The callee may read globals or what its arguments point at, so a call counts as reading
    // memory and is kept apart from unsequenced stores.
    e.mem = true;
    if (!f.pure) e.effmem = e.eff = true;
    std::string a = args_text(f, c, e, depth, false);
    e.s = f.name + "(" + a + ")";
    // Functions return values made by genx(), so a result needs no further cut before an exact
    // use.
    e.lo = kMin;
    e.hi = kMax;
    return e;
}

// ---------------------------------------------------------------- declarations

std::string Gen::decl_text(const Obj& o) const
{
    switch (o.kind) {
    case Kind::Scalar: return o.name;
    case Kind::Arr1: return o.name + "[" + std::to_string(o.len) + "]";
    case Kind::Arr2: return o.name + "[" + std::to_string(o.len) + "][" + std::to_string(o.cols) + "]";
    case Kind::Ptr: return "*" + o.name;
    case Kind::PtrArr: return "*" + o.name + "[" + std::to_string(o.len) + "]";
    }
    return o.name;
}

void Gen::macros()
{
    int n = r_.range(0, 4);
    for (int i = 0; i < n; ++i) {
        // These names are two characters long, and code that looks for a plain numeric macro tests
        // that length, which leaves out KON and KOFF.
        std::string name = "K" + std::to_string(i + 1);
        int v = r_.chance(70) ? r_.range(1, 9) : r_.range(10, 300);
        macros_.push_back({name, v});
        line("#define " + name + " " + std::to_string(v));
    }
    if (n && r_.chance(50)) {
        // a macro tested but never used as a value, and one never defined
        line("#define KFLAG");
        line("#ifdef KFLAG");
        line("#define KON 1");
        line("#else");
        line("#define KON 2");
        line("#endif");
        line("#ifndef KNONE");
        line("#define KOFF 3");
        line("#endif");
        // KFLAG is defined just above and KNONE is not, so the values both compilers see are 1 and
        // 3.
        macros_.push_back({"KON", 1});
        macros_.push_back({"KOFF", 3});
    }
    if (n) line("");
}

// Records each global in globals_ and gathers its declaration in lines, which are written together
// at the end. Scalars and arrays count as initialised from here on, because main stores what has
// no initialiser before it calls a function.
void Gen::globals_part()
{
    // A macro with the same value may stand in for a size, so the length kept in the Obj stays
    // right either way.
    auto dim = [&](int v) {
        for (const auto& m : macros_)
            if (m.second == v && m.first.size() == 2 && r_.chance(50)) return m.first;
        return std::to_string(v);
    };
    auto initval = [&](El el) {
        if (el == El::Char) {
            if (r_.chance(50)) {
                i64 v = 0;
                std::string s;
                // A two-character constant exceeds 255 and is drawn again, since a char holds one
                // byte.
                do s = charconst(&v);
                while (v > 255);
                return s;
            }
            return std::to_string(r_.range(0, 255));
        }
        int k = r_.below(6);
        if (k == 0) return "-" + std::to_string(r_.range(1, 32768));
        if (k == 1) {
            static const char hex[] = "0123456789ABCDEF";
            std::string s = "0x";
            int d = r_.range(1, 4);
            for (int i = 0; i < d; ++i) s += hex[r_.below(16)];
            return s;
        }
        if (k == 2) {
            i64 v;
            std::string s;
            do s = charconst(&v);
            while (v > 32767);
            return s;
        }
        if (k == 3 && !macros_.empty()) {
            for (const auto& m : macros_)
                if (m.first.size() == 2) return m.first;
        }
        return std::to_string(r_.range(0, k == 4 ? 65535 : 100));
    };
    std::vector<std::string> lines;

    auto add = [&](Obj o, const std::string& text) {
        o.global = true;
        globals_.push_back(o);
        lines.push_back(text);
    };
    // scalars
    int nint = r_.range(2, 6);
    for (int i = 0; i < nint; ++i) {
        Obj o;
        o.name = fresh("g");
        bool init = r_.chance(50);
        add(o, "int " + o.name + (init ? " = " + initval(El::Int) : "") + ";");
        // add() has stored a copy of o, so the flag is set on that copy. It tells main whether it
        // still has to store the variable.
        globals_.back().ninit = init;
    }
    int nchar = r_.range(1, 3);
    for (int i = 0; i < nchar; ++i) {
        Obj o;
        o.name = fresh("g");
        o.el = El::Char;
        bool init = r_.chance(50);
        add(o, "char " + o.name + (init ? " = " + initval(El::Char) : "") + ";");
        globals_.back().ninit = init;
    }
    // int arrays, one of at least 4 for the pointer arguments
    int narr = r_.range(1, 3);
    for (int i = 0; i < narr; ++i) {
        Obj o;
        o.name = fresh("g");
        o.kind = Kind::Arr1;
        // Pointer arguments ask for at most 4 elements, so this writable array can serve any int
        // pointer argument if nothing else in scope fits.
        o.len = i == 0 ? r_.range(4, 10) : (r_.chance(10) ? r_.range(50, 300) : r_.range(1, 10));
        o.wr = true;
        int ninit = r_.chance(50) ? r_.range(1, std::min(o.len, 20)) : 0;
        std::string t = "int " + o.name + "[" + dim(o.len) + "]";
        if (ninit) {
            t += " = {";
            for (int k = 0; k < ninit; ++k) t += (k ? ", " : "") + initval(El::Int);
            t += "}";
        }
        o.ninit = ninit;
        add(o, t + ";");
    }
    // char arrays holding data, one of at least 4
    int ncarr = r_.range(1, 2);
    for (int i = 0; i < ncarr; ++i) {
        Obj o;
        o.name = fresh("g");
        o.kind = Kind::Arr1;
        o.el = El::Char;
        o.len = i == 0 ? r_.range(4, 10) : r_.range(1, 10);
        o.wr = true;
        int ninit = r_.chance(40) ? r_.range(1, o.len) : 0;
        std::string t = "char " + o.name + "[" + dim(o.len) + "]";
        if (ninit) {
            t += " = {";
            for (int k = 0; k < ninit; ++k) t += (k ? ", " : "") + initval(El::Char);
            t += "}";
        }
        o.ninit = ninit;
        add(o, t + ";");
    }
    // strings in char arrays
    int nstr = r_.range(1, 2);
    for (int i = 0; i < nstr; ++i) {
        Obj o;
        o.name = fresh("g");
        o.kind = Kind::Arr1;
        o.el = El::Char;
        o.ro = true;
        o.strz = true;
        std::string lit = literal(2 + r_.below(8));
        // its length: escapes count one
        int n = 0;
        // Counts the characters of the string from its source, between the quotes. For a\042b\n it
        // finds a, \042, b and \n, so 4: a backslash and what follows are one character, and an
        // octal escape skips two digits more.
        for (std::size_t k = 1; k + 1 < lit.size(); ++k) {
            if (lit[k] == '\\') {
                ++k;
                if (lit[k] >= '0' && lit[k] <= '7') k += 2;
            }
            ++n;
        }
        o.strmin = n;
        o.len = n + 1;
        std::string size;
        if (r_.chance(40)) {
            // A written size is at least the text and its zero, so nothing is cut off. Room beyond
            // that does not count as readable.
            o.len = n + 1 + r_.below(4);
            size = std::to_string(o.len);
        }
        o.ninit = 1;
        add(o, "char " + o.name + "[" + size + "] = " + lit + ";");
    }
    // two-dimensional arrays
    int n2 = r_.range(0, 2);
    for (int i = 0; i < n2; ++i) {
        Obj o;
        o.name = fresh("g");
        o.kind = Kind::Arr2;
        o.el = r_.chance(25) ? El::Char : El::Int;
        o.len = r_.range(1, 4);
        o.cols = r_.range(1, 5);
        o.wr = true;
        std::string t = std::string(o.el == El::Char ? "char " : "int ") + o.name + "[" +
                        dim(o.len) + "][" + dim(o.cols) + "]";
        // Initialisers are written as one flat list that may end in the middle of a row. main uses
        // the same flat count to leave the initialised elements alone.
        int ninit = r_.chance(40) ? r_.range(1, o.len * o.cols) : 0;
        if (ninit) {
            t += " = {";
            for (int k = 0; k < ninit; ++k) t += (k ? ", " : "") + initval(o.el);
            t += "}";
        }
        o.ninit = ninit;
        add(o, t + ";");
    }
    // pointers
    if (r_.chance(60)) {
        Obj o;
        o.name = fresh("g");
        o.kind = Kind::Ptr;
        o.el = El::Char;
        o.ro = false;
        o.strz = true;
        std::string lit = literal(r_.range(3, 8));
        int n = 0;
        for (std::size_t k = 1; k + 1 < lit.size(); ++k) {
            if (lit[k] == '\\') {
                ++k;
                if (lit[k] >= '0' && lit[k] <= '7') k += 2;
            }
            ++n;
        }
        // At most the length of the string with its zero, so a subscript below minlen stays inside
        // it. A string of one character gives at most 2.
        o.minlen = std::min(n + 1, r_.range(1, 3));
        o.ninit = 1;
        add(o, "char *" + o.name + " = " + lit + ";");
    }
    int nptr = r_.range(0, 2);
    for (int i = 0; i < nptr; ++i) {
        Obj o;
        o.name = fresh("g");
        o.kind = Kind::Ptr;
        o.el = r_.chance(60) ? El::Int : El::Char;
        o.minlen = r_.range(1, 4);
        o.wr = true;
        // While init is false the pickers pass the pointer over, so functions, which are written
        // before main, do not read through it.
        o.init = false;  // main points it somewhere first
        add(o, std::string(o.el == El::Int ? "int *" : "char *") + o.name + ";");
    }
    if (r_.chance(50)) {
        // strings through an array of pointers
        Obj o;
        o.name = fresh("g");
        o.kind = Kind::PtrArr;
        o.el = El::Char;
        o.strz = true;
        o.len = r_.range(1, 4);
        o.ninit = o.len;
        std::string t = "char *" + o.name + "[" + std::to_string(o.len) + "] = {";
        int shortest = 99;
        for (int k = 0; k < o.len; ++k) {
            std::string lit = literal(1);
            int n = 0;
            for (std::size_t q = 1; q + 1 < lit.size(); ++q) {
                if (lit[q] == '\\') {
                    ++q;
                    if (lit[q] >= '0' && lit[q] <= '7') q += 2;
                }
                ++n;
            }
            shortest = std::min(shortest, n);
            t += (k ? ", " : "") + lit;
        }
        // A subscript may choose any of the strings, so just the length of the shortest, with its
        // zero, can be promised.
        o.minlen = shortest + 1;
        o.strmin = shortest;
        add(o, t + "};");
    }
    if (r_.chance(40)) {
        Obj o;
        o.name = fresh("g");
        o.kind = Kind::PtrArr;
        o.el = El::Int;
        o.len = r_.range(1, 3);
        // element() and ptrsrc() skip an array of pointers that holds none yet, so its first reads
        // are written in main after the stores there.
        o.ninit = 0;  // set by main
        o.minlen = r_.range(1, 3);
        o.wr = true;
        add(o, "int *" + o.name + "[" + std::to_string(o.len) + "];");
    }
    for (const auto& t : lines) emit(t);
    line("");
}

void Gen::helpers()
{
    // printn() does not negate n itself, which would fail for -32768. It prints the minus sign,
    // then -(n / 10), here 3276, and the last digit as '0' - n % 10, where n % 10 is -8.
    static const char* printn[] = {
        "printn(n)", "int n;", "{", "\tif (n < 0) {", "\t\tputchar('-');", "\t\tif (n < -9)",
        "\t\t\tprintn(-(n / 10));", "\t\tputchar('0' - n % 10);", "\t\treturn;", "\t}",
        "\tif (n > 9)", "\t\tprintn(n / 10);", "\tputchar('0' + n % 10);", "}", "",
        "pn(n)", "int n;", "{", "\tprintn(n);", "\tputchar(' ');", "}", "",
        "nl()", "{", "\tputchar('\\n');", "}", ""};
    for (const char* l : printn) out_.push_back(l);
    if (!trace_) return;
    // the globals' values, for the trace
    out_.push_back("ck()");
    // ck() prints scalars and the elements of data arrays but leaves out strings and pointers. It
    // is written after the globals, whose names and sizes it needs.
    out_.push_back("{");
    out_.push_back("\tint i, j;");
    out_.push_back("\tputchar(':');");
    for (const auto& g : globals_) {
        if (g.kind == Kind::Scalar) out_.push_back("\tpn(" + g.name + ");");
        if (g.kind == Kind::Arr1 && !g.ro)
            out_.push_back("\tfor (i = 0; i < " + std::to_string(g.len) + "; i++) pn(" + g.name + "[i]);");
        if (g.kind == Kind::Arr2)
            out_.push_back("\tfor (i = 0; i < " + std::to_string(g.len) + "; i++) for (j = 0; j < " +
                           std::to_string(g.cols) + "; j++) pn(" + g.name + "[i][j]);");
    }
    out_.push_back("\tnl();");
    out_.push_back("}");
    out_.push_back("");
}

// Adds count random objects to the list, for a function body also the fixed set of counters,
// scratch variables and walkers, and writes the declarations. It stores nothing: the random
// objects stay unusable until init_locals() has run. Near the symbol limit fewer than count are
// made.
void Gen::declare_locals(std::vector<Obj>& into, int count, bool body)
{
    for (int i = 0; i < count && symbols_ < 34; ++i) {
        Obj o;
        o.name = fresh("v");
        int k = r_.weighted({40, 12, 14, 6, 5, 12, 4, 3});
        switch (k) {
        case 0: break;
        case 1: o.el = El::Char; break;
        case 2:
            o.kind = Kind::Arr1;
            o.len = r_.chance(5) ? r_.range(40, 150) : r_.range(1, 8);
            o.wr = true;
            break;
        case 3:
            o.kind = Kind::Arr1;
            o.el = El::Char;
            o.len = r_.range(1, 8);
            o.wr = true;
            break;
        case 4:
            o.kind = Kind::Arr2;
            o.el = r_.chance(80) ? El::Int : El::Char;
            o.len = r_.range(1, 3);
            o.cols = r_.range(1, 4);
            o.wr = true;
            break;
        case 5: {
            // a pointer: its descriptor is taken from a source that exists now
            o.kind = Kind::Ptr;
            o.el = r_.chance(60) ? El::Int : El::Char;
            o.minlen = r_.range(1, 3);
            o.wr = r_.chance(60);
            o.strz = o.el == El::Char && !o.wr && r_.chance(50);
            // The source found here is thrown away. The call tests whether anything in scope could
            // meet these demands; if not, the pointer gets the weakest ones, so that init_locals()
            // has the best chance to find a place for it.
            if (!ptrsrc(Cons{}, Need{o.el, o.minlen, o.wr, o.strz, false, static_cast<int>(scopes_.size()) - 1})) {
                o.minlen = 1;
                o.wr = false;
                o.strz = false;
            }
            break;
        }
        case 7: {
            // an array of pointers, each pointing where a pointer of its kind may
            o.kind = Kind::PtrArr;
            o.el = r_.chance(60) ? El::Int : El::Char;
            o.len = r_.range(1, 3);
            o.minlen = r_.range(1, 3);
            o.wr = !cur_->pure && r_.chance(60);
            o.strz = o.el == El::Char && !o.wr && r_.chance(50);
            if (!ptrsrc(Cons{}, Need{o.el, o.minlen, o.wr, o.strz, false, static_cast<int>(scopes_.size()) - 1})) {
                o.minlen = 1;
                o.wr = false;
                o.strz = false;
            }
            break;
        }
        default:
            // An int whose address may be taken, which makes it memory for the conflict rules. In
            // a pure function it stays an ordinary scalar, since stores to memory scalars are
            // refused there.
            o.addr = !cur_->pure;
            break;
        }
        o.init = false;
        // The caller has pushed the scope before declaring, so the last index is the depth: 0 for
        // the body, 1 for a block inside it.
        o.depth = static_cast<int>(scopes_.size()) - 1;
        into.push_back(o);
        ++symbols_;
    }
    // Loops find these objects in scopes_.front(), so one set serves all nesting levels of a
    // function. They keep init set because the statement that uses one stores to it first.
    if (body) {
        for (int i = 0; i < 3; ++i) {
            Obj o;
            o.name = fresh("i");
            o.counter = true;
            into.push_back(o);
            ++symbols_;
        }
        for (int i = 0; i < 2; ++i) {
            Obj o;
            o.name = fresh("t");
            o.temp = true;
            into.push_back(o);
            ++symbols_;
        }
        for (El el : {El::Int, El::Char}) {
            Obj o;
            o.name = fresh("w");
            o.kind = Kind::Ptr;
            o.el = el;
            o.walker = true;
            o.minlen = 1;
            into.push_back(o);
            ++symbols_;
        }
    }
    // written grouped by type, in a shuffled order
    std::vector<std::string> ints, chars;
    for (const auto& o : into) (o.el == El::Int ? ints : chars).push_back(decl_text(o));
    auto write = [&](const char* type, std::vector<std::string>& names) {
        std::string l;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Starts a new declaration after about 40 characters, or now and then at random, so
            // both long and split lists occur.
            if (!l.empty() && (r_.chance(25) || l.size() > 40)) {
                emit(std::string(type) + " " + l + ";");
                l.clear();
            }
            l += (l.empty() ? "" : ", ") + names[i];
        }
        if (!l.empty()) emit(std::string(type) + " " + l + ";");
    };
    if (r_.chance(50)) {
        write("int", ints);
        write("char", chars);
    } else {
        write("char", chars);
        write("int", ints);
    }
}

// Stores a first value into each local in the order of the list and marks it usable afterwards, so
// an initialiser can read the locals before it but not itself. It has to run on the objects in
// scopes_, as the marks must reach the ones visible() returns.
void Gen::init_locals(std::vector<Obj>& locals)
{
    // Inside nested loops all counters may be taken. A two-dimensional array needs two different
    // ones, hence the argument.
    auto freectr = [&](Obj* not_this) -> Obj* {
        for (auto& sc : scopes_)
            for (auto& o : sc)
                if (o.counter && !o.active && &o != not_this) return &o;
        return nullptr;
    };
    Cons pure;
    // With memory reads barred, the values come from constants, local scalars and active counters,
    // and call() refuses as well. So an initialiser starts no other function.
    pure.effmem = pure.dmw = pure.mem = false;
    for (auto& o : locals) {
        if (o.counter || o.temp || o.walker) continue;
        switch (o.kind) {
        case Kind::Scalar: {
            Ex v = gen(pure, 1);
            if (o.el == El::Char && r_.chance(50)) v = number(r_.range(0, 255));
            emit(o.name + " = " + paren(v, P_ASSIGN) + ";");
            break;
        }
        case Kind::Arr1:
        case Kind::Arr2: {
            Obj* c1 = freectr(nullptr);
            Obj* c2 = o.kind == Kind::Arr2 && c1 ? freectr(c1) : nullptr;
            if (!c1 || (o.kind == Kind::Arr2 && !c2)) {
                // no counter free: one store an element
                for (int i = 0; i < o.len; ++i)
                    for (int j = 0; j < std::max(o.cols, 1); ++j) {
                        Ex v = gen(pure, 1);
                        std::string at = "[" + std::to_string(i) + "]";
                        if (o.kind == Kind::Arr2) at += "[" + std::to_string(j) + "]";
                        emit(o.name + at + " = " + paren(v, P_ASSIGN) + ";");
                    }
                break;
            }
            // The counter becomes active before the value is generated, so the value may use it,
            // though the text of the loop head is written later. It is released below, once the
            // loop is complete.
            c1->active = true;
            c1->lo = 0;
            c1->hi = o.len - 1;
            std::string head = "for (" + c1->name + " = 0; " + c1->name + " < " +
                               std::to_string(o.len) + "; " + c1->name + "++)";
            if (o.kind == Kind::Arr1) {
                Ex v = gen(pure, 2);
                emit(head);
                ++indent_;
                emit(o.name + "[" + c1->name + "] = " + paren(v, P_ASSIGN) + ";");
                --indent_;
            } else {
                c2->active = true;
                c2->lo = 0;
                c2->hi = o.cols - 1;
                Ex v = gen(pure, 2);
                emit(head);
                ++indent_;
                emit("for (" + c2->name + " = 0; " + c2->name + " < " + std::to_string(o.cols) +
                     "; " + c2->name + "++)");
                ++indent_;
                emit(o.name + "[" + c1->name + "][" + c2->name + "] = " + paren(v, P_ASSIGN) + ";");
                indent_ -= 2;
                c2->active = false;
            }
            c1->active = false;
            cost(o.len * std::max(o.cols, 1));
            break;
        }
        case Kind::Ptr: {
            auto src = ptrsrc(pure, Need{o.el, o.minlen, o.wr, o.strz, false, o.depth});
            // A second search with memory allowed adds scalars, global pointers and arrays of
            // pointers to the choices. The depth limit stays, so the pointer still cannot outlive
            // its target.
            if (!src) src = ptrsrc(Cons{}, Need{o.el, o.minlen, o.wr, o.strz, false, o.depth});
            emit(o.name + " = " + (src ? paren(*src, P_ASSIGN) : std::string("0")) + ";");
            break;
        }
        case Kind::PtrArr:
            for (int k = 0; k < o.len; ++k) {
                auto src = ptrsrc(pure, Need{o.el, o.minlen, o.wr, o.strz, false, o.depth});
                if (!src) src = ptrsrc(Cons{}, Need{o.el, o.minlen, o.wr, o.strz, false, o.depth});
                emit(o.name + "[" + std::to_string(k) + "] = " +
                     (src ? paren(*src, P_ASSIGN) : std::string("0")) + ";");
            }
            // Set after the last store, so no initialiser in the loop reads an element that has no
            // pointer yet.
            o.ninit = o.len;
            break;
        default: break;
        }
        o.init = true;
    }
}

// A statement that does nothing visible: where one must stand and ';' may not.
void Gen::nop()
{
    for (auto& o : scopes_.front())
        if (o.temp) {
            line(o.name + " = " + std::to_string(r_.range(0, 9)) + ";");
            return;
        }
    line(";");
}

// ---------------------------------------------------------------- statements

void Gen::stmt_body(int depth, bool noempty)
{
    ++indent_;
    // The flag is meant for the one statement that follows. stmt() copies and clears it, so
    // statements nested deeper do not see it unless it is passed on.
    noempty_ = noempty;
    stmt(depth);
    --indent_;
}

void Gen::block(int depth, int count)
{
    // Locals are declared here just when four things hold: no switch is open, symbols are left, no
    // goto has been written so far, and the function uses no goto, except with the all option
    // outside a backward loop.
    bool decls = switches_ == 0 && symbols_ < 30 && !goto_seen_ &&
                 (!cur_->usesgoto || (opt_.all && region_ == 0)) && r_.chance(40);
    std::string open = "{";
    line(open);
    ++indent_;
    scopes_.push_back({});
    // The names of this block go out of scope at its end, so their share of the symbol limit is
    // given back.
    int before = symbols_;
    if (decls) {
        std::vector<Obj> mine;
        declare_locals(mine, r_.range(1, 3), false);
        // init_locals() works on the copy in scopes_, not on mine, because statements of the block
        // look there for objects that are ready to use.
        scopes_.back() = mine;
        init_locals(scopes_.back());
        ++blocklocals_;
        locals_seen_ = true;
    }
    lastblock_locals_ = decls;
    for (int i = 0; i < count; ++i) {
        trace();
        stmt(depth - 1);
    }
    if (decls) --blocklocals_;
    scopes_.pop_back();
    symbols_ = before;
    --indent_;
    line("}");
}

// Writes one statement, chosen by weights that turn to 0 when a kind is not allowed here. Compound
// kinds pass on a smaller depth and are barred at 0, which ends the recursion. Each helper either
// writes something or reports false, and the fallbacks end in nop(), so a control statement does
// not lose its body.
void Gen::stmt(int depth)
{
    cost(1);
    if (out_.size() > kFull) depth = 0;
    // Once the budget is used up no further loops start, while simple statements continue.
    bool heavy = cost_ < budget_;
    bool noempty = noempty_;
    noempty_ = false;
    bool quiet = cur_->pure;  // a pure function writes no output
    std::vector<int> w = {
        20,                                            // 0 assignment
        5,                                             // 1 ++ and --
        inmain_ ? 10 : (quiet ? 0 : 8),                // 2 print
        inmain_ ? 22 : 8,                              // 3 call
        depth > 0 ? 12 : 0,                            // 4 if
        depth > 0 && heavy ? 10 : 0,                   // 5 loop
        depth > 0 && switches_ < 2 ? 4 : 0,            // 6 switch
        depth > 0 ? 4 : 0,                             // 7 block
        breakable_ ? 4 : 0,                            // 8 break, continue
        !inmain_ && !cur_->isvoid ? 2 : 0,             // 9 early return
        cur_->usesgoto ? 6 : 0,                        // 10 goto
        noempty ? 0 : 1,                               // 11 empty
        2,                                             // 12 comma
        depth > 0 && heavy ? 3 : 0,                    // 13 walker loop
        quiet ? 0 : 1,                                 // 14 #ifdef
    };
    // The previous statement is complete, so its scratch variables can be stored to again.
    temps_used_.clear();
    nodes_ = 0;
    int kind = r_.weighted(w);
    // before an else of an enclosing if, the if of a break, return or goto goes in braces,
    // or that else would be its own
    bool wrap = noempty && (kind == 8 || kind == 9 || kind == 10);
    if (wrap) {
        line("{");
        ++indent_;
        lastblock_locals_ = false;
    }
    switch (kind) {
    case 0:
        if (!st_assign()) st_incdec();
        break;
    case 1: st_incdec(); break;
    case 2: st_print(); break;
    case 3:
        if (!st_call()) st_incdec();
        break;
    case 4: st_if(depth, noempty); break;
    case 5:
        if (!st_loop(depth, noempty)) st_incdec();
        break;
    case 6: st_switch(depth); break;
    case 7: block(depth, r_.range(1, 3)); break;
    case 8: {
        std::string what = continuable_ && r_.chance(40) ? "continue;" : "break;";
        if (r_.chance(80)) {
            Ex c = cond(Cons{}, 2);
            emit("if (" + c.s + ")");
            ++indent_;
            line(what);
            --indent_;
        } else {
            line(what);
        }
        break;
    }
    case 9: {
        Ex c = cond(Cons{}, 2);
        // The callers of this function assume the full 16-bit range and no more, so an early
        // return gives an exact value like the final one.
        Ex v = genx(Cons{}, 2);
        emit("if (" + c.s + ")");
        ++indent_;
        emit("return " + v.s + ";");
        --indent_;
        break;
    }
    case 10: st_goto(); break;
    case 11: line(";"); break;
    case 12: {
        // The two parts are sequenced by the comma, so both start from empty constraints.
        // assign_expr() returns its text in parentheses, and the first part loses them below: (v1
        // = 3) becomes v1 = 3.
        auto a = assign_expr(Cons{});
        auto b = r_.chance(50) ? assign_expr(Cons{}) : incdec(Cons{});
        // the parentheses stay round a value with ?:, whose false branch would take the
        // rest of the list in kestrel
        if (a && b)
            emit((a->s.find(" ? ") == std::string::npos ? a->s.substr(1, a->s.size() - 2) : a->s) +
                 ", " + paren(*b, P_ASSIGN) + ";");
        else
            st_incdec();
        break;
    }
    case 13:
        if (!st_walker(depth, noempty)) st_incdec();
        break;
    default: {
        // exactly one of the two statements is compiled
        bool useflag = !macros_.empty() && r_.chance(50);
        // K1 is the first macro made, so it is defined whenever macros_ is not empty, and KNONE is
        // not defined in the program. Both compilers therefore keep the same branch.
        line(std::string(r_.chance(50) ? "#ifdef " : "#ifndef ") + (useflag ? "K1" : "KNONE"));
        line("pn(" + std::to_string(r_.range(0, 999)) + ");");
        line("#else");
        line("pn(" + std::to_string(r_.range(0, 999)) + ");");
        line("#endif");
        break;
    }
    }
    if (wrap) {
        --indent_;
        line("}");
    }
}

// Writes one assignment to a scalar, an element or a pointer. It returns false with nothing
// written if no target fits, so the caller can put another statement there.
bool Gen::st_assign()
{
    Cons c;
    int k = r_.weighted({45, 35, 12});
    if (cur_->pure) {
        c.effmem = false;
        c.dmw = false;
    }
    if (k == 2) {
        // a pointer gets another place to point at
        std::vector<Obj*> ps;
        for (Obj* o : visible())
            if (o->kind == Kind::Ptr && !o->walker && !o->fnptr && !(o->global && cur_->pure))
                ps.push_back(o);
        if (ps.empty()) return false;
        Obj* p = r_.pick(ps);
        // The new place must keep the promises made when the pointer was declared, since uses
        // written before and after rely on its minlen, wr and strz. The depth and the global flag
        // keep it from pointing at something that ends earlier.
        auto src = ptrsrc(c, Need{p->el, p->minlen, p->wr, p->strz, p->global, p->depth});
        if (!src) return false;
        emit(p->name + " = " + paren(*src, P_ASSIGN) + ";");
        return true;
    }
    std::optional<Ex> t;
    El el = El::Int;
    if (k == 0) {
        t = scalar(c, true, false);
        if (t) el = find(t->s)->el;
    } else {
        Cons tc = c;
        // element() refuses a store target when effects are barred, so they are allowed for
        // choosing the target and barred again for the value below.
        if (cur_->pure) tc.effmem = tc.dmw = true;
        t = element(tc, true, &el);
        if (t && cur_->pure) {
            // a pure function stores only into its own arrays
            std::string base = t->s.substr(0, t->s.find('['));
            Obj* o = find(base);
            if (!o || o->global || o->kind == Kind::Ptr || t->s[0] == '*') t.reset();
        }
    }
    if (!t) return false;
    Cons vc = value_cons(c, *t);
    if (cur_->pure) vc.effmem = vc.dmw = false;
    Ex v = gen(vc, r_.range(1, big_ ? 6 : 4));
    emit(t->s + " = " + paren(v, P_ASSIGN) + ";");
    return true;
}

void Gen::st_incdec()
{
    Cons c;
    if (cur_->pure) c.effmem = c.dmw = false;
    auto e = incdec(c);
    if (!e) {
        nop();
        return;
    }
    emit(e->s + ";");
}

void Gen::st_print()
{
    int k = r_.weighted({50, 12, 10, 10, 8, 10});
    Cons c;
    if (k == 0) {
        // The value need not be exact, since it is passed to an int argument that holds 16 bits.
        Ex v = gen(c, r_.range(1, big_ ? 6 : 4));
        emit(std::string(r_.chance(80) ? "pn(" : "printn(") + v.s + ");");
        return;
    }
    if (k == 1) {
        line("nl();");
        return;
    }
    if (k == 2) {
        Ex v = gen(c, 2);
        // The mask keeps low bits, which agree, and the sum lies between 'a' and 'p', so one
        // printable letter comes out.
        emit("putchar('a' + (" + paren(v, P_BAND) + " & 15));");
        return;
    }
    if (k == 3) {
        emit("puts(" + literal(1) + ");");
        return;
    }
    if (k == 4) {
        auto s = ptrsrc(c, Need{El::Char, 1, false, true, false});
        if (s) {
            emit("puts(" + s->s + ");");
            return;
        }
    }
    // a call through a function-pointer argument, or a value
    for (auto& p : cur_->params)
        if (p.fnptr && !cur_->pure) {
            Ex flags;
            std::string a;
            Cons ac;
            ac.args = true;
            for (int i = 0; i < p.arity; ++i) {
                Ex v = gen(ac, 2);
                merge(flags, v);
                ac = after(ac, v);
                ac.args = true;
                a += (i ? ", " : "") + paren(v, opt_.all ? P_ASSIGN : P_COND + 1);
            }
            i64 worst = 0;
            // The target is not known when the call is written, so the most expensive function
            // that may be passed is charged.
            for (int t2 : p.targets) worst = std::max(worst, funcs_[static_cast<std::size_t>(t2)].cost);
            cost(worst);
            std::string callee = opt_.all && r_.chance(40) ? "(*" + p.name + ")" : p.name;
            emit("pn(" + callee + "(" + a + "));");
            return;
        }
    Ex v = gen(c, 3);
    emit("pn(" + v.s + ");");
}

bool Gen::st_call()
{
    Cons c;
    if (cur_->pure) c.effmem = c.dmw = false;
    // a recursive function calls itself once, outside its loops
    if (cur_->rec && !recdone_ && loops_ == 0 && region_ == 0 && r_.chance(50)) {
        std::vector<Obj*> ts;
        for (auto& o : scopes_.front())
            if (o.kind == Kind::Scalar && o.el == El::Int && !o.counter && !o.temp && !o.addr)
                ts.push_back(&o);
        if (!ts.empty()) {
            // No cost is added for the self-call. function() multiplies the cost of the whole body
            // by the number of activations instead, which is right because there is one self-call
            // and it stands outside loops.
            recdone_ = true;
            Ex flags;
            std::string a = args_text(*cur_, c, flags, 2, true);
            Obj* t = r_.pick(ts);
            emit(t->name + " = " + cur_->name + "(" + a + ");");
            return true;
        }
    }
    auto e = call(c, false, 2);
    if (!e) return false;
    int k = r_.below(4);
    // call() returns text alone, so the callee is found again by its name to see whether it has a
    // value.
    std::string name = e->s.substr(0, e->s.find('('));
    bool isvoid = false;
    for (const auto& f : funcs_)
        if (f.name == name) isvoid = f.isvoid;
    if (k == 0 && !cur_->pure && !isvoid) {
        emit("pn(" + e->s + ");");
    } else if (k == 1 && !isvoid) {
        // A call counts as reading memory, so after() leaves just local scalars as targets, and of
        // those just the ones the arguments neither read nor write.
        std::optional<Ex> t = scalar(after(c, *e), true, false);
        if (t) {
            emit(t->s + " = " + e->s + ";");
            return true;
        }
        emit(e->s + ";");
    } else {
        emit(e->s + ";");
    }
    return true;
}

// noempty: an else of an enclosing if follows this statement. An if that ends it has an
// else of its own, or that else would be its else (the generator would lose track of the
// counters), and its then-branch is not empty (kestrel is known to mishandle `if (c) ;
// else`).
void Gen::st_if(int depth, bool noempty)
{
    Ex c = cond(Cons{}, r_.range(1, 3));
    std::string head = "if (" + c.s + ")";
    // With an else of an enclosing if to follow, this if needs its own, or it would take that one.
    bool els = noempty || r_.chance(45);
    if (opt_.all && els && r_.chance(10)) {
        emit(head);
        ++indent_;
        line(";");
        --indent_;
        line("else");
        stmt_body(depth - 1, noempty);
        return;
    }
    emit(head);
    if (r_.chance(50)) {
        block(depth, r_.range(1, 3));
    } else {
        // a then-branch that is an if without else, before our else, is the dangling case:
        // C and kestrel both give the else to the inner if
        stmt_body(depth - 1, els || noempty);
    }
    if (!els) return;
    line("else");
    if (r_.chance(30) && depth > 1) {
        ++indent_;
        st_if(depth - 1, noempty);
        --indent_;
    } else if (r_.chance(40)) {
        block(depth, r_.range(1, 2));
    } else {
        stmt_body(depth - 1, noempty);
    }
}

// Writes one counted loop in one of eight forms and returns false, with nothing written, if no
// counter is idle or the nesting allows no more trips. Each form sets the bounds its counter has
// inside the body, and these must match the text exactly, since subscripts are taken from them.
bool Gen::st_loop(int depth, bool noempty)
{
    Obj* ctr = nullptr;
    for (auto& o : scopes_.front())
        if (o.counter && !o.active) {
            ctr = &o;
            break;
        }
    if (!ctr || loops_ >= 4) return false;
    // In main, where maxmult_ is 40, a loop inside one of 8 trips gets at most 5.
    int maxk = static_cast<int>(std::min<i64>(8, maxmult_ / mult_));
    if (maxk < 1) return false;
    int k = r_.range(1, maxk);
    const std::string& i = ctr->name;
    std::string K = std::to_string(k);
    for (const auto& m : macros_)
        if (m.second == k && r_.chance(40)) K = m.first;
    int form = r_.below(8);
    std::string head, tail;
    std::vector<std::string> pre;
    bool bodyblock = false;
    std::string first;  // a statement that must open the body
    ctr->active = true;
    // No form steps its counter in a plain statement of the body that a continue could jump over:
    // the step is in the for head, in the test, or at the very top of the body.
    switch (form) {
    case 0:
        head = "for (" + i + " = 0; " + i + " < " + K + "; " + i + "++)";
        ctr->lo = 0;
        ctr->hi = k - 1;
        break;
    case 1:
        head = "for (" + i + " = " + K + "; " + i + " > 0; " + (r_.chance(50) ? "--" + i : i + "--") + ")";
        ctr->lo = 1;
        ctr->hi = k;
        break;
    case 2: {
        int a = r_.range(-5, 5), s = r_.range(1, 3);
        // The last value reached. With a = -2, s = 3 and k = 4 the counter takes -2, 1, 4 and 7,
        // so b is 7.
        int b = a + (k - 1) * s;
        head = "for (" + i + " = " + number(a).s + "; " + i + " <= " + number(b).s + "; " + i +
               " = " + i + " + " + std::to_string(s) + ")";
        ctr->lo = a;
        ctr->hi = b;
        break;
    }
    case 3:
        pre.push_back(i + " = 0;");
        // The test steps the counter before the body sees it, so the body runs with 1 to K, not 0
        // to K - 1.
        head = "while (" + i + "++ < " + K + ")";
        ctr->lo = 1;
        ctr->hi = k;
        break;
    case 4:
        pre.push_back(i + " = " + K + ";");
        head = "do";
        tail = "while (--" + i + " > 0);";
        ctr->lo = 1;
        ctr->hi = k;
        break;
    case 5:
        pre.push_back(i + " = 0;");
        head = "while (1)";
        bodyblock = true;
        first = "if (++" + i + " > " + K + ")";
        ctr->lo = 1;
        ctr->hi = k;
        break;
    case 6:
        head = "for (" + i + " = 0; ; " + i + "++)";
        bodyblock = true;
        first = "if (" + i + " >= " + K + ")";
        ctr->lo = 0;
        ctr->hi = k - 1;
        break;
    default: {
        // a counter and another condition
        ctr->lo = 0;
        ctr->hi = k - 1;
        // The condition may use the counter with these bounds, because it stands to the right of
        // && and is evaluated just when the counter is still below K.
        Ex c = cond(Cons{}, 2);
        head = "for (" + i + " = 0; " + i + " < " + K + " && " + paren(c, P_LAND + 1) + "; " + i + "++)";
        break;
    }
    }
    // a loop that needs a statement before it is one statement in braces
    if (!pre.empty()) {
        line("{");
        ++indent_;
        lastblock_locals_ = false;
    }
    for (const auto& p : pre) emit(p);
    emit(head);
    i64 savemult = mult_;
    // Set after the head is written, so a call in the loop's own condition is charged once. The
    // old value is put back at the end.
    mult_ *= k;
    ++loops_;
    ++breakable_;
    ++continuable_;
    if (bodyblock || form == 4 || r_.chance(50)) {
        line("{");
        ++indent_;
        if (!first.empty()) {
            emit(first);
            ++indent_;
            line("break;");
            --indent_;
        }
        scopes_.push_back({});
        int before = symbols_;
        // Declarations have to open a block, so a body that starts with the break test declares
        // none; that is the first.empty() condition. The others are those of block().
        bool decls = switches_ == 0 && symbols_ < 30 && !goto_seen_ &&
                     (!cur_->usesgoto || (opt_.all && region_ == 0)) && r_.chance(30) &&
                     first.empty();
        if (decls) {
            std::vector<Obj> mine;
            declare_locals(mine, r_.range(1, 2), false);
            scopes_.back() = mine;
            init_locals(scopes_.back());
            ++blocklocals_;
            locals_seen_ = true;
        }
        lastblock_locals_ = decls;
        int n = r_.range(1, 3);
        for (int s = 0; s < n; ++s) {
            trace();
            stmt(depth - 1);
        }
        if (decls) --blocklocals_;
        scopes_.pop_back();
        symbols_ = before;
        --indent_;
        line(tail.empty() ? "}" : "} " + tail);
    } else {
        stmt_body(depth - 1, noempty);
        if (!tail.empty()) line(tail);
    }
    --loops_;
    --breakable_;
    --continuable_;
    mult_ = savemult;
    // The value the counter ends with depends on the form and on any break, so it is not read
    // after the loop.
    ctr->active = false;
    if (!pre.empty()) {
        --indent_;
        line("}");
    }
    return true;
}

// Writes a loop that steps a pointer through an array, in four forms: 0 and 1 compare with the end
// of the array, 2 and 3 stop at the zero of a string; 0 and 2 step in the for head, 1 and 3 inside
// the one statement of the body. It returns false, with nothing written, if there is no idle
// walker or no suitable array.
bool Gen::st_walker(int depth, bool noempty)
{
    bool ischar = r_.chance(50);
    Obj* w = nullptr;
    for (auto& o : scopes_.front())
        if (o.walker && !o.active && (o.el == El::Char) == ischar) w = &o;
    if (!w) return false;
    // arrays it may walk: whole arrays, or strings up to their zero
    std::vector<Obj*> arrs;
    // A pure function does not walk global data arrays, but it may walk a global string, which is
    // not stored to.
    for (Obj* o : visible())
        if (o->kind == Kind::Arr1 && o->el == w->el && !(cur_->pure && o->global && !o->ro)) arrs.push_back(o);
    if (arrs.empty()) return false;
    Obj* a = r_.pick(arrs);
    int n = a->readable();
    // Walks may go to twice the limit of counted loops, so arrays of moderate size still qualify,
    // while a long array inside a loop does not.
    if (mult_ * n > maxmult_ * 2) return false;
    i64 savemult = mult_;
    mult_ *= n;
    w->active = true;
    // Says for this loop alone whether stores through the walker are allowed, as it depends on the
    // array just chosen.
    w->wr = !a->ro && !(cur_->pure && a->global);
    ++loops_;
    int form = a->ro ? r_.below(2) + 2 : r_.below(2);
    if (form == 0 || form == 2) {
        if (form == 0)
            emit("for (" + w->name + " = " + a->name + "; " + w->name + " < " + a->name + " + " +
                 std::to_string(n) + "; " + w->name + "++)");
        else
            emit("for (" + w->name + " = " + a->name + "; *" + w->name + "; " + w->name + "++)");
        ++breakable_;
        ++continuable_;
        if (r_.chance(50)) {
            block(depth, r_.range(1, 2));
        } else {
            stmt_body(depth - 1, noempty);
        }
        --breakable_;
        --continuable_;
    } else {
        // the step inside the statement: *w++
        line("{");
        ++indent_;
        lastblock_locals_ = false;
        emit(w->name + " = " + a->name + ";");
        std::string test = form == 1 ? w->name + " < " + a->name + " + " + std::to_string(n)
                                     : "*" + w->name;
        Cons c;
        c.noread.push_back(w->name);
        c.nowrite.push_back(w->name);
        // The statement of this form moves the walker by *w++, so its other parts may not use it.
        // Making it inactive hides it from element(), and the name lists above say the same.
        w->active = false;
        if (form == 1 && w->wr && r_.chance(50) && !(cur_->pure && a->global)) {
            // The target *w++ is a store to memory, so the value must not make another one that
            // could hit the same place.
            Cons vc = c;
            vc.dmw = false;
            Ex v = gen(vc, 2);
            emit("while (" + test + ")");
            ++indent_;
            emit("*" + w->name + "++ = " + paren(v, P_ASSIGN) + ";");
            --indent_;
        } else {
            std::optional<Ex> t = scalar(c, true, true);
            emit("while (" + test + ")");
            ++indent_;
            if (t && !cur_->pure)
                emit(t->s + " = " + t->s + " * 3 + *" + w->name + "++;");
            else if (t)
                emit(t->s + " = " + t->s + " + *" + w->name + "++;");
            else
                emit(cur_->pure ? w->name + "++;" : "putchar(*" + w->name + "++ & 63 | 64);");
            --indent_;
        }
        --indent_;
        line("}");
    }
    --loops_;
    w->active = false;
    mult_ = savemult;
    return true;
}

void Gen::st_switch(int depth)
{
    Ex e;
    std::vector<i64> vals;
    int k = r_.below(4);
    // The three ways differ in what is known about the value: a mask gives 0 to m, a remainder
    // gives both signs, and a free value can be anything, so likely cases are offered for it.
    if (k == 0) {
        Ex a = gen(Cons{}, 2);
        int m = r_.chance(50) ? 7 : 3;
        e.s = paren(a, P_BAND) + " & " + std::to_string(m);
        for (int v = 0; v <= m; ++v) vals.push_back(v);
    } else if (k == 1) {
        Ex a = genx(Cons{}, 2);
        int m = r_.range(2, 6);
        e.s = paren(a, P_MUL) + " % " + std::to_string(m);
        // The remainder takes the sign of the dividend: for m = 4 the values are -3 to 3, and
        // negative cases can be reached.
        for (int v = -(m - 1); v <= m - 1; ++v) vals.push_back(v);
    } else {
        e = genx(Cons{}, 2);
        for (int v = -2; v <= 9; ++v) vals.push_back(v);
        vals.push_back('a');
        vals.push_back(16);
        vals.push_back(-1);
        if (r_.chance(30))
            for (int q = 0; q < 12; ++q) vals.push_back(r_.range(-32768, 32767));
    }
    // Some values are listed twice, such as -1 in the free form. Without duplicates the number of
    // different cases available is known below.
    std::sort(vals.begin(), vals.end());
    vals.erase(std::unique(vals.begin(), vals.end()), vals.end());
    int n = r_.range(1, std::min<int>(r_.chance(15) ? 16 : 6, static_cast<int>(vals.size())));
    std::vector<i64> cases;
    // Draws until n different values are found, since a case may not appear twice in a switch. It
    // ends because n is at most the number of values in vals.
    while (static_cast<int>(cases.size()) < n) {
        i64 v = r_.pick(vals);
        if (std::find(cases.begin(), cases.end(), v) == cases.end()) cases.push_back(v);
    }
    bool def = r_.chance(60);
    // The case before which default is placed; n puts it after the last one. The loop below
    // therefore runs one step past the cases.
    int defat = r_.below(n + 1);
    emit("switch (" + e.s + ") {");
    ++switches_;
    ++breakable_;
    auto casetext = [&](i64 v) {
        if (v == 'a') return std::string("'a'");
        if (v == 16 && r_.chance(50)) return std::string("0x10");
        for (const auto& m : macros_)
            if (m.second == v && m.first.size() == 2 && r_.chance(50)) return m.first;
        return number(v).s;
    };
    for (int i = 0; i <= n; ++i) {
        if (def && i == defat) {
            line("default:");
            ++indent_;
            stmt(depth - 1);
            if (r_.chance(70)) line("break;");
            --indent_;
        }
        if (i == n) break;
        line("case " + casetext(cases[static_cast<std::size_t>(i)]) + ":");
        ++indent_;
        int m = r_.range(0, 2);
        for (int s = 0; s < m; ++s) {
            trace();
            stmt(depth - 1);
        }
        // a label needs a statement after it, the last one too
        bool last = i == n - 1 && !(def && defat == n);
        if (r_.chance(70) || (last && m == 0)) line("break;");
        --indent_;
    }
    --switches_;
    --breakable_;
    line("}");
}

void Gen::st_goto()
{
    std::vector<const Label*> ls;
    // A label at the position of the current statement is already written in front of it, so
    // jumping there would go backwards and without a counter. The comparison is strict for that
    // reason.
    for (const auto& l : labels_)
        if (l.pos > bodypos_) ls.push_back(&l);
    // kestrel refuses every goto of a function after an inner block that declares locals
    // (a goto out of it would leave the stack as it is); blocklocals_ > 0 implies locals_seen_
    if (ls.empty() || lastblock_locals_ || locals_seen_) {
        nop();
        return;
    }
    const Label* l = r_.pick(ls);
    goto_seen_ = true;
    if (r_.chance(70)) {
        Ex c = cond(Cons{}, 2);
        emit("if (" + c.s + ")");
        ++indent_;
        line("goto " + l->name + ";");
        --indent_;
    } else {
        line("{");
        ++indent_;
        line("goto " + l->name + ";");
        --indent_;
        line("}");
    }
}

// Writes the statements at the top level of a function, with the labels of forward gotos in front
// of the statements they belong to. Now and then a statement is wrapped in a loop made of a label,
// a counter and a backward goto, at most twice in a function.
void Gen::body_statements(int count, int depth)
{
    int backward = 0;
    for (int s = 0; s < count; ++s) {
        bodypos_ = s;
        for (const auto& l : labels_)
            if (l.pos == s) {
                --indent_;
                line(l.name + ":");
                ++indent_;
            }
        if (cur_->usesgoto && !locals_seen_ && backward < 2 && symbols_ < 38 && r_.chance(15) &&
            cost_ < budget_) {
            // a loop made of a backward goto, bounded by a counter nothing else touches; its
            // statement declares no block locals (region_), which would refuse the goto
            Obj* b = nullptr;
            for (auto& o : scopes_.front())
                if (o.counter && !o.active) b = &o;
            if (b) {
                ++backward;
                ++symbols_;
                int k = r_.range(2, 4);
                std::string name = fresh("lb");
                // The counter is taken out of use for the rest of the function. There are three
                // counters and at most two such loops, so one stays free for ordinary loops.
                b->counter = false;
                b->reserved = true;
                // A forward label for this position has been written above, so a jump to it passes
                // through this reset and the count starts from 0.
                emit(b->name + " = 0;");
                --indent_;
                line(name + ":");
                ++indent_;
                i64 save = mult_;
                mult_ *= k;
                ++region_;
                trace();
                stmt(depth);
                --region_;
                mult_ = save;
                // The statement runs k times: for k = 3 the tests are 1 < 3, 2 < 3 and 3 < 3, and
                // the last one ends the loop.
                emit("if (++" + b->name + " < " + std::to_string(k) + ")");
                ++indent_;
                line("goto " + name + ";");
                --indent_;
                goto_seen_ = true;
                continue;
            }
        }
        trace();
        stmt(depth);
    }
    bodypos_ = count;
    bool tail = false;
    for (const auto& l : labels_)
        if (l.pos >= count) {
            --indent_;
            line(l.name + ":");
            ++indent_;
            tail = true;
        }
    // A label has to be followed by a statement, and after the last one there may be nothing else,
    // as in a void function.
    if (tail) line(";");
}

// ---------------------------------------------------------------- functions

void Gen::function(int index)
{
    Func f;
    f.index = index;
    f.name = fresh("f");
    f.pure = r_.chance(30);
    f.isvoid = !f.pure && r_.chance(15);
    // A recursive function returns a value because its self-call is written as an assignment.
    f.rec = !f.isvoid && r_.chance(20);
    f.usesgoto = r_.chance(25);
    int np = big_ ? r_.range(0, 7) : r_.range(0, 4);
    // The depth comes first since args_text() looks for it at index 0, and it is fixed so that no
    // statement can raise it and prolong the recursion.
    if (f.rec) {
        Obj d;
        d.name = fresh("d");
        d.fixed = true;
        f.params.push_back(d);
    }
    for (int i = 0; i < np; ++i) {
        Obj p;
        p.name = fresh("a");
        int k = r_.weighted({45, 10, 18, 12, 5, f.pure ? 0 : 6});
        switch (k) {
        case 0: break;
        case 1:
            p.el = El::Char;
            p.fixed = true;  // a char argument is a whole word: never stored to
            break;
        case 2:
            p.kind = Kind::Ptr;
            p.minlen = r_.range(1, 4);
            p.wr = !f.pure && r_.chance(60);
            break;
        case 3:
            p.kind = Kind::Ptr;
            p.el = El::Char;
            p.minlen = r_.range(1, 4);
            p.wr = !f.pure && r_.chance(50);
            p.strz = !p.wr && r_.chance(50);
            if (p.strz) p.minlen = 1;
            break;
        case 4: {
            std::vector<const Obj*> two;
            for (const auto& g : globals_)
                if (g.kind == Kind::Arr2) two.push_back(&g);
            // Leaving the case here keeps p as it started, an int scalar. The same happens below
            // when a function pointer finds no targets.
            if (two.empty()) break;
            const Obj* g = r_.pick(two);
            p.kind = Kind::Arr2;
            p.el = g->el;
            p.cols = g->cols;
            // At most the rows of the array it was modelled on, so that global array can be passed
            // whatever else is in scope.
            p.len = r_.range(1, g->len);
            p.wr = !f.pure;
            break;
        }
        default: {
            int arity = r_.range(0, 2);
            // A target comes earlier in the program, so a call through the pointer cannot lead
            // back to this function. Recursive functions are left out because the caller would
            // pass an arbitrary depth.
            for (int t = 0; t < index; ++t) {
                const Func& g = funcs_[static_cast<std::size_t>(t)];
                if (g.allint() && static_cast<int>(g.params.size()) == arity && !g.rec && !g.isvoid)
                    p.targets.push_back(t);
            }
            if (p.targets.empty()) break;
            p.fnptr = true;
            p.arity = arity;
            break;
        }
        }
        f.params.push_back(p);
    }
    // The function is listed before its body is written, but call() looks just at smaller indices,
    // so it does not choose the function itself. A self-call comes from st_call() alone.
    funcs_.push_back(f);
    cur_ = &funcs_.back();
    inmain_ = false;

    // header and argument declarations
    std::string head;
    if (cur_->isvoid) head = "void ";
    head += cur_->name + "(";
    for (std::size_t i = 0; i < cur_->params.size(); ++i)
        head += (i ? ", " : "") + cur_->params[i].name;
    if (cur_->params.empty() && r_.chance(20)) head += "void";
    emit(head + ")");
    // The declarations may come in another order than the names in the head, which alone gives the
    // order of the arguments.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < cur_->params.size(); ++i) order.push_back(i);
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(r_.below(static_cast<int>(i)))]);
    for (std::size_t i : order) {
        const Obj& p = cur_->params[i];
        std::string type = p.el == El::Char ? "char " : "int ";
        std::string d;
        if (p.fnptr)
            d = "(*" + p.name + ")()";
        else if (p.kind == Kind::Ptr)
            d = r_.chance(50) ? "*" + p.name : p.name + "[]";
        else if (p.kind == Kind::Arr2)
            d = p.name + (r_.chance(50) ? "[]" : "[" + std::to_string(p.len) + "]") + "[" +
                std::to_string(p.cols) + "]";
        else
            d = p.name;
        line(type + d + ";");
    }
    line("{");
    indent_ = 1;
    scopes_.assign(1, {});
    // State left by the previous function is cleared here and in the lines below. A new field that
    // belongs to one function has to be reset both here and in main_function().
    symbols_ = static_cast<int>(cur_->params.size());
    cost_ = 0;
    mult_ = 1;
    budget_ = 1500;
    maxmult_ = 24;
    loops_ = switches_ = breakable_ = continuable_ = 0;
    recdone_ = false;
    goto_seen_ = false;
    lastblock_locals_ = false;
    blocklocals_ = 0;
    locals_seen_ = false;
    labels_.clear();
    std::vector<Obj> locals;
    declare_locals(locals, r_.range(1, 6), true);
    scopes_.front() = locals;
    init_locals(scopes_.front());
    int count = r_.range(2, 7);
    // Label positions are chosen before the statements are written, as a goto must know that its
    // label will follow. They start at 1, since nothing could jump forward to the first statement.
    if (cur_->usesgoto) {
        int nl = r_.range(1, 3);
        for (int i = 0; i < nl; ++i) labels_.push_back({fresh("lb"), r_.range(1, count)});
        symbols_ += nl;
    }
    // The test follows the initialisers, so v may use the locals, and precedes the statements that
    // may hold the self-call. With d - 1 passed on, the depth reaches 0 and the recursion ends.
    if (cur_->rec) {
        Ex v = genx(Cons{}, 2);
        emit("if (" + cur_->params[0].name + " <= 0)");
        ++indent_;
        emit("return " + v.s + ";");
        --indent_;
    }
    body_statements(count, 3);
    if (!cur_->isvoid) {
        Ex v = genx(Cons{}, 3);
        emit("return " + v.s + ";");
    } else if (r_.chance(50)) {
        line("return;");
    }
    indent_ = 0;
    line("}");
    line("");
    // A body with cost 40 is charged as 41, or as 40 * 5 + 1 = 201 if recursive. The result is
    // never 0, so a call always uses up some of the budget.
    cur_->cost = std::max<i64>(cost_, 1) * (cur_->rec ? kRecDepth + 1 : 1) + 1;
    scopes_.clear();
    cur_ = nullptr;
}

void Gen::main_function()
{
    Func m;
    m.name = "main";
    // The index is the number of functions written before, so main may call each of them.
    m.index = static_cast<int>(funcs_.size());
    funcs_.push_back(m);
    cur_ = &funcs_.back();
    inmain_ = true;
    line("main()");
    line("{");
    indent_ = 1;
    scopes_.assign(1, {});
    symbols_ = 0;
    cost_ = 0;
    mult_ = 1;
    budget_ = 30000;
    maxmult_ = 40;
    loops_ = switches_ = breakable_ = continuable_ = 0;
    goto_seen_ = false;
    lastblock_locals_ = false;
    blocklocals_ = 0;
    locals_seen_ = false;
    labels_.clear();
    std::vector<Obj> locals;
    declare_locals(locals, r_.range(1, 5), true);
    scopes_.front() = locals;
    // declare_locals() makes three counters for a body, so both pointers are set after this loop.
    // They are used directly here, outside the search st_loop() makes.
    Obj* ctr = nullptr;
    Obj* ctr2 = nullptr;
    for (auto& o : scopes_.front())
        if (o.counter) {
            if (!ctr)
                ctr = &o;
            else if (!ctr2)
                ctr2 = &o;
        }

    // every global is stored before anything reads it
    Cons pure;
    pure.effmem = pure.dmw = pure.mem = false;
    for (auto& g : globals_) {
        switch (g.kind) {
        case Kind::Scalar:
            if (!g.ninit) {
                Ex v = gen(pure, 1);
                emit(g.name + " = " + paren(v, P_ASSIGN) + ";");
            }
            break;
        case Kind::Arr1:
            // The loop starts where the initialisers end, so their values are kept and can still
            // show a difference.
            if (!g.ro && g.ninit < g.len) {
                ctr->active = true;
                ctr->lo = g.ninit;
                ctr->hi = g.len - 1;
                Ex v = gen(pure, 2);
                emit("for (" + ctr->name + " = " + std::to_string(g.ninit) + "; " + ctr->name +
                     " < " + std::to_string(g.len) + "; " + ctr->name + "++)");
                ++indent_;
                emit(g.name + "[" + ctr->name + "] = " + paren(v, P_ASSIGN) + ";");
                --indent_;
                ctr->active = false;
            }
            break;
        case Kind::Arr2:
            // Here the initialisers may end inside a row, so the loops cover the whole array and
            // test the flat position. With 3 columns and 4 initialisers, element [1][0] is 3 and
            // is kept, and [1][1] is 4 and is stored.
            if (g.ninit < g.len * g.cols) {
                ctr->active = ctr2->active = true;
                ctr->lo = 0;
                ctr->hi = g.len - 1;
                ctr2->lo = 0;
                ctr2->hi = g.cols - 1;
                Ex v = gen(pure, 2);
                emit("for (" + ctr->name + " = 0; " + ctr->name + " < " + std::to_string(g.len) +
                     "; " + ctr->name + "++)");
                ++indent_;
                emit("for (" + ctr2->name + " = 0; " + ctr2->name + " < " + std::to_string(g.cols) +
                     "; " + ctr2->name + "++)");
                ++indent_;
                // the initialised elements keep their values
                emit("if (" + ctr->name + " * " + std::to_string(g.cols) + " + " + ctr2->name +
                     " >= " + std::to_string(g.ninit) + ")");
                ++indent_;
                emit(g.name + "[" + ctr->name + "][" + ctr2->name + "] = " + paren(v, P_ASSIGN) + ";");
                indent_ -= 3;
                ctr->active = ctr2->active = false;
            }
            break;
        case Kind::Ptr:
            if (!g.ninit) {
                // The first int and char data arrays have at least 4 elements and these pointers
                // need at most 4, so a global place can be found without reading memory.
                auto src = ptrsrc(pure, Need{g.el, g.minlen, g.wr, g.strz, true});
                emit(g.name + " = " + (src ? paren(*src, P_ASSIGN) : std::string("0")) + ";");
                g.init = true;
            }
            break;
        case Kind::PtrArr:
            if (g.el == El::Int) {
                for (int k = 0; k < g.len; ++k) {
                    auto src = ptrsrc(pure, Need{g.el, g.minlen, g.wr, false, true});
                    emit(g.name + "[" + std::to_string(k) + "] = " + (src ? src->s : std::string("0")) + ";");
                }
                // From here on element() and ptrsrc() may choose the array. The functions were
                // written while it was 0 and do not use it.
                g.ninit = g.len;
            }
            break;
        }
    }
    // The locals come after the globals, so their pointers can take global places that already
    // hold values.
    init_locals(scopes_.front());
    body_statements(r_.range(6, 16), 3);

    // what the globals hold at the end
    temps_used_.clear();
    // Printing the globals brings out a difference in a stored value that no statement has
    // printed.
    for (auto& g : globals_) {
        switch (g.kind) {
        case Kind::Scalar: line("pn(" + g.name + ");"); break;
        case Kind::Arr1:
            if (g.ro) {
                line("puts(" + g.name + ");");
            } else {
                emit("for (" + ctr->name + " = 0; " + ctr->name + " < " + std::to_string(g.len) +
                     "; " + ctr->name + "++)");
                ++indent_;
                line("pn(" + g.name + "[" + ctr->name + "]);");
                --indent_;
            }
            break;
        case Kind::Arr2:
            emit("for (" + ctr->name + " = 0; " + ctr->name + " < " + std::to_string(g.len) +
                 "; " + ctr->name + "++)");
            ++indent_;
            emit("for (" + ctr2->name + " = 0; " + ctr2->name + " < " + std::to_string(g.cols) +
                 "; " + ctr2->name + "++)");
            ++indent_;
            line("pn(" + g.name + "[" + ctr->name + "][" + ctr2->name + "]);");
            indent_ -= 2;
            break;
        case Kind::Ptr:
            line("pn(*" + g.name + ");");
            break;
        case Kind::PtrArr:
            for (int k = 0; k < g.len; ++k)
                line(g.el == El::Char ? "puts(" + g.name + "[" + std::to_string(k) + "]);"
                                      : "pn(*" + g.name + "[" + std::to_string(k) + "]);");
            break;
        }
    }
    line("nl();");
    Ex v = gen(Cons{}, 2);
    // The mask makes the result agree on both sides without a cut and keeps it within 0 to 63,
    // small enough for a process's exit status.
    emit("return " + paren(v, P_BAND) + " & 63;");
    indent_ = 0;
    line("}");
    scopes_.clear();
    cur_ = nullptr;
}

std::string Gen::run()
{
    // The seed and the option in the first line are enough to make the same program again.
    out_.push_back("/* kestrel-gen valid " + std::to_string(seed_) + (opt_.all ? " all" : "") + " */");
    macros();
    globals_part();
    helpers();
    big_ = r_.chance(20);
    int n = big_ ? r_.range(6, 10) : r_.range(2, 7);
    // Room for the functions and main, so funcs_ does not move its elements while pointers and
    // references into it are in use.
    funcs_.reserve(static_cast<std::size_t>(n) + 1);
    // At least two functions are written. Further ones follow while the text is under 400 lines,
    // which leaves main some 160 lines before statements have to shrink.
    for (int i = 0; i < n && (i < 2 || out_.size() < kFull - 160); ++i) function(i);
    main_function();
    std::string s;
    for (const auto& l : out_) s += l + "\n";
    return s;
}

}  // namespace

std::string valid_program(std::uint64_t seed, const Options& options)
{
    // Each call uses a new Gen, so nothing is carried over from one program to the next.
    return Gen(seed, options).run();
}

}  // namespace kgen
