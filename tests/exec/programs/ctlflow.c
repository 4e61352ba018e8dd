/* Control flow: break and continue inside switch inside loops,
   nested switches with fall-through, defaults anywhere, negative and
   character cases, do-while with continue, for with empty clauses,
   goto forwards and backwards, early returns from inside loops and
   blocks with locals, and a state machine. */
#include "print.h"
/* Drives switches, loops and gotos along paths whose sums and counters show which statements ran.
   main first has scan split this text into tokens, with classify naming the kind of each
   character. It then runs loops, nested, find and gotos, which share no state and report through
   printed or returned numbers. A wrong jump target therefore shows up as a changed number. */
char text[] = "if (x1 > 42) { y = 'q'; } /* c */ z2=x1-7;";

/* Maps a character to its kind: 0 blank, 1 digit, 2 lower-case letter or underscore, 3 anything
   else, 4 bracket, 5 single quote. scan uses these numbers both as states and as indexes into its
   counters, so they must stay within 0 to 5. */
classify(c)
int c;
{
        switch (c) {
        case ' ':
        case '\t':
                return 0;
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
                return 1;
        /* The default stands before the last cases, yet brackets and the quote still reach their
           own labels, because it is taken when no case matches. */
        default:
                if (c >= 'a' && c <= 'z' || c == '_')
                        return 2;
                return 3;
        case '(': case ')': case '{': case '}':
                return 4;
        case '\047':
                return 5;
        }
}

/* counts tokens by kind: a scanner with states */
scan(s)
char *s;
{
        int state, kind, n[6], i, toks;
        for (i = 0; i < 6; i++)
                n[i] = 0;
        state = 0;
        toks = 0;
        for (;;) {
                /* The end of the string becomes kind -1, which no character yields, so a word or
                   number that ends the text is still closed and counted before the scan stops. */
                kind = *s ? classify(*s) : -1;
                switch (state) {
                case 0:
                        switch (kind) {
                        case -1:
                                /* A break here would leave just the inner switch; the goto leaves
                                   both switches and the endless loop. */
                                goto done;
                        case 0:
                                s++;
                                continue;
                        case 1:
                        case 2:
                                /* s is not advanced, so the next pass reads the same character
                                   again in the new state. */
                                state = kind;
                                break;
                        case 5:
                                state = 5;
                                s++;
                                continue;
                        default:
                                n[kind]++;
                                toks++;
                                s++;
                                continue;
                        }
                        break;
                case 1:
                case 2:
                        /* Digits extend both numbers and words, but letters extend words alone: x1
                           is one token, while 1x would be two. The character that ends a token is
                           not consumed; state 0 looks at it next. */
                        if (kind == 1 || kind == 2 && state == 2) {
                                s++;
                                continue;
                        }
                        n[state]++;
                        toks++;
                        state = 0;
                        continue;
                case 5:
                        if (kind == 5) {
                                n[5]++;
                                toks++;
                                state = 0;
                        }
                        s++;
                        break;
                }
        }
done:
        /* For text the counts are 2 numbers, 6 words, 10 others, 4 brackets and 1 quoted item, and
           toks is 23. n[0] is left out, since blanks are skipped without counting. */
        for (i = 1; i < 6; i++)
                space(n[i]);
        return toks;
}

loops()
{
        int i, j, k, s;
        s = 0;
        for (i = 0; i < 10; i++) {
                /* Remainder 1 falls through and adds 1011, remainder 2 adds 1010, and remainder 0
                   adds nothing. Remainder 3 adds 100 at i = 3, where continue skips the 1000, but
                   1000 at i = 7, where break leaves the switch and not the loop. The total is
                   6153. */
                switch (i % 4) {
                case 0:
                        continue;
                case 1:
                        s = s + 1;
                case 2:
                        s = s + 10;
                        break;
                default:
                        if (i > 6)
                                break;
                        s = s + 100;
                        continue;
                }
                s = s + 1000;
        }
        space(s);
        i = 0; k = 0;
        do {
                i++;
                /* In a do-while, continue goes to the test of i < 20, not to the top of the body.
                   The loop ends by break with i = 11 and k = 48. */
                if (i % 3 == 0)
                        continue;
                k = k + i;
                if (k > 40)
                        break;
        } while (i < 20);
        space(i); space(k);
        i = 5;
        do
                i--;
        while (i > 0);
        space(i);
        i = 100;
        do {
                i = i - 7;
        } while (0);
        space(i);
        k = 0;
        for (i = 0; i < 5; i++)
                for (j = 0; j < 5; j++) {
                        if (j > i)
                                break;
                        if ((i + j) % 2)
                                continue;
                        k = k + i * j + 1;
                }
        space(k);
        i = 0;
        for (;;) {
                if (++i > 6)
                        break;
        }
        space(i);
        i = 3; k = 0;
        for (; i; ) {
                k = k * 10 + i;
                i--;
        }
        space(k);
        i = 0;
        while (1) {
                i = i + 3;
                if (i % 5 == 0)
                        break;
        }
        space(i);
        k = 0;
        /* The failing test still decrements, so i ends at -1 after k has counted to 15. */
        while (i--)
                k++;
        space(i); space(k);
        nl();
}

/* Each result tells the path taken. nested(1, 2) falls from 12 into the + 13 and then gains 100,
   giving 125. */
nested(a, b)
int a, b;
{
        int r;
        r = 0;
        switch (a) {
        case 1:
                switch (b) {
                case 1: r = 11; break;
                case 2: r = 12;
                case 3: r = r + 13; break;
                default: r = 19;
                }
                r = r + 100;
                break;
        case 2:
                r = 2;
                switch (b) {
                /* With b = 0 the default falls into case -1: (2 + 5) * 3 = 21. With b = -1 it is
                   skipped: 2 * 3 = 6. Both then fall into case 3 of the outer switch, giving 321
                   and 306. */
                default:
                        r = r + 5;
                case -1:
                        r = r * 3;
                }
        case 3:
                r = r + 300;
                break;
        case -32768:
                r = -1;
                break;
        case 32767:
                r = -2;
        }
        return r;
}

/* searches the grid with an early return from inside two loops and
   a block with locals */
find(m, n, want)
int m[][4];
int n, want;
{
        int i;
        for (i = 0; i < n; i++) {
                int j, t;
                for (j = 0; j < 4; j++) {
                        t = m[i][j];
                        if (t == want)
                                return i * 10 + j;
                        /* Relies on each row ascending. It gives up this row alone: 12 stops at 13
                           in the second row, then at 17 in the third, and the result is -1. */
                        if (t > want)
                                break;
                }
        }
        return -1;
}

gotos(n)
int n;
{
        int i, s;
        i = 0;
        s = 0;
again:
        if (i >= n)
                goto out;
        s = s + i;
        i++;
        /* For n = 8 the sum reaches 21 after adding 6, so control goes to big, negates it and runs
           on into out, returning -21. Smaller sums skip the negation: n = 6 returns 15. */
        if (s > 20)
                goto big;
        goto again;
big:
        s = -s;
out:
        return s;
}

int tbl[3][4] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};

main()
{
        int i;
        space(scan(text));
        nl();
        loops();
        space(nested(1, 1)); space(nested(1, 2)); space(nested(1, 3));
        space(nested(1, 4)); space(nested(2, 0)); space(nested(2, -1));
        space(nested(3, 0)); space(nested(4, 0)); space(nested(-32768, 0));
        space(nested(32767, 0));
        nl();
        space(find(tbl, 3, 11)); space(find(tbl, 3, 1)); space(find(tbl, 3, 23));
        space(find(tbl, 3, 12)); space(find(tbl, 2, 17));
        nl();
        for (i = 0; i < 9; i = i + 2)
                space(gotos(i));
        nl();
        return 0;
}
