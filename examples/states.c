/* A tokenizer driven by a state machine.  It reads C-like text from
   the standard input a character at a time and prints each token on
   a line of its own: the line it began on, its kind and its text.
   The kinds are keywords, names, numbers (decimal, or hexadecimal
   after 0x; the value is printed too), strings and operators (one
   character, or two for == != <= >= && || ++ --).  Comments are
   skipped and counted; a string or comment left open is reported.
   A number is kept in an int, 16 bits, so 0xFFFF reads as -1.

   One switch on the state decides what each character does.  A
   character that ends a token without belonging to it is handed back
   to the START state, which then takes it as if it had just been
   read.

   Run:  kestrel-run examples/states.c < examples/states.stdin */

#define EOF     -1      /* what getchar() gives at the end of input */
#define TEXTSZ  40      /* a longer token keeps its first 39 characters */
#define NKEYS   7

/* the states */
#define START   0       /* between tokens */
#define NAME    1       /* in a name or a keyword */
#define ZERO    2       /* after a leading 0: a number, or 0x... */
#define DEC     3       /* in a decimal number */
#define HEX     4       /* in the digits after 0x */
#define STRING  5       /* inside double quotes */
#define ESCAPE  6       /* after a backslash inside double quotes */
#define OPER    7       /* after the first character of an operator */
#define SLASH   8       /* after a / : a division or a comment */
#define COMMNT  9       /* inside a comment */
#define STAR    10      /* after a * inside a comment */
#define DONE    11      /* the input has ended */

/* the kinds of token, in the order of kname[] */
#define KKEY    0
#define KNAME   1
#define KNUM    2
#define KSTR    3
#define KOPER   4
#define KERR    5
#define NKINDS  6

char *kname[] = {"keyword", "name", "number", "string", "operator",
                 "error"};
char *keys[] = {"if", "else", "while", "for", "return", "int", "char"};

char text[TEXTSZ];      /* the text of the token being read; a dimension
                           must be a number, not an expression */
int state;              /* the state of the machine */
int tlen;               /* the length of text */
int tline;              /* the line it began on */
int value;              /* the value of a number */
int line;               /* the line of the character just read */
int ncomm;              /* comments closed so far */
int count[NKINDS];      /* tokens of each kind so far */

/* prints: writes s without a newline; returns its length */
prints(s)
char *s;
{
        int n;
        for (n = 0; s[n]; n++)
                putchar(s[n]);
        return n;
}

/* putnum: writes n in decimal, right-aligned in w characters.  The
   digits are taken from -n when n is negative, since -32768 has no
   positive counterpart in 16 bits. */
putnum(n, w)
int n, w;
{
        char buf[7];
        int i, neg;
        neg = n < 0;
        if (!neg)
                n = -n;
        i = 0;
        do {
                buf[i++] = '0' - n % 10;
                n = n / 10;
        } while (n);
        if (neg)
                buf[i++] = '-';
        while (w-- > i)
                putchar(' ');
        while (i)
                putchar(buf[--i]);
}

/* same: 1 when the strings a and b are equal */
same(a, b)
char *a, *b;
{
        while (*a == *b) {
                if (*a == 0)
                        return 1;
                a++;
                b++;
        }
        return 0;
}

letter(c)
int c;
{
        return c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z' || c == '_';
}

digit(c)
int c;
{
        return c >= '0' && c <= '9';
}

/* hexdig: the value of the hexadecimal digit c, or -1 */
hexdig(c)
int c;
{
        if (digit(c))
                return c - '0';
        if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
        return -1;
}

/* pair: 1 when the characters a and b form a two-character operator.
   A case label may stand before another one; control falls through
   from one case to the next unless a break or return intervenes. */
pair(a, b)
int a, b;
{
        switch (a) {
        case '=':
        case '!':
        case '<':
        case '>':
                return b == '=';
        case '&':
        case '|':
        case '+':
        case '-':
                return b == a;
        }
        return 0;
}

/* begin: starts a token on the current line */
begin()
{
        tlen = 0;
        text[0] = 0;
        tline = line;
}

/* addch: appends c to the token's text */
addch(c)
int c;
{
        if (tlen < TEXTSZ - 1) {
                text[tlen++] = c;
                text[tlen] = 0;
        }
}

/* emit: counts the finished token and prints it; a name that is in
   keys[] is a keyword, and an error's text is its message */
emit(kind)
int kind;
{
        int i;
        if (kind == KNAME)
                for (i = 0; i < NKEYS; i++)
                        if (same(text, keys[i]))
                                kind = KKEY;
        count[kind]++;
        putnum(tline, 3);
        prints("  ");
        for (i = prints(kname[kind]); i < 10; i++)
                putchar(' ');
        if (kind == KSTR)
                putchar('"');
        prints(text);
        if (kind == KSTR)
                putchar('"');
        if (kind == KNUM) {
                prints(" = ");
                putnum(value, 1);
        }
        putchar('\n');
}

/* error: reports the string or comment that began on line tline and
   is left open; the message takes the place of the token's text */
error(msg)
char *msg;
{
        tlen = 0;
        while (*msg)
                addch(*msg++);
        emit(KERR);
}

main()
{
        int c, again, d, k;
        state = START;
        line = 1;
        again = 0;
        while (state != DONE) {
                if (again)
                        again = 0;      /* take c once more */
                else if ((c = getchar()) == '\n')
                        line++;
                switch (state) {
                case START:
                        switch (c) {
                        case EOF:
                                state = DONE;
                                break;
                        case ' ':
                        case '\t':
                        case '\n':
                                break;
                        case '"':
                                begin();
                                state = STRING;
                                break;
                        case '/':
                                begin();
                                addch(c);
                                state = SLASH;
                                break;
                        case '0':
                                begin();
                                addch(c);
                                value = 0;
                                state = ZERO;
                                break;
                        default:
                                begin();
                                addch(c);
                                if (letter(c))
                                        state = NAME;
                                else if (digit(c)) {
                                        value = c - '0';
                                        state = DEC;
                                } else
                                        state = OPER;
                        }
                        break;
                case NAME:
                        if (letter(c) || digit(c))
                                addch(c);
                        else {
                                emit(KNAME);
                                state = START;
                                again = 1;
                        }
                        break;
                case ZERO:
                        if (c == 'x' || c == 'X') {
                                addch(c);
                                state = HEX;
                        } else {
                                state = DEC;
                                again = 1;
                        }
                        break;
                case DEC:
                        if (digit(c)) {
                                addch(c);
                                value = value * 10 + c - '0';
                        } else {
                                emit(KNUM);
                                state = START;
                                again = 1;
                        }
                        break;
                case HEX:
                        d = hexdig(c);
                        if (d >= 0) {
                                addch(c);
                                value = value * 16 + d;
                        } else {
                                emit(KNUM);
                                state = START;
                                again = 1;
                        }
                        break;
                case STRING:
                        if (c == '"') {
                                emit(KSTR);
                                state = START;
                        } else if (c == '\n' || c == EOF) {
                                error("string not closed");
                                state = START;
                                again = 1;
                        } else if (c == '\\')
                                state = ESCAPE;
                        else
                                addch(c);
                        break;
                case ESCAPE:
                        /* the escape is kept as written: \ and c */
                        addch('\\');
                        state = STRING;
                        if (c == '\n' || c == EOF)
                                again = 1;
                        else
                                addch(c);
                        break;
                case OPER:
                        if (pair(text[0], c)) {
                                addch(c);
                                emit(KOPER);
                                state = START;
                        } else {
                                emit(KOPER);
                                state = START;
                                again = 1;
                        }
                        break;
                case SLASH:
                        if (c == '*')
                                state = COMMNT;
                        else {
                                emit(KOPER);
                                state = START;
                                again = 1;
                        }
                        break;
                case COMMNT:
                case STAR:
                        if (c == EOF) {
                                error("comment not closed");
                                state = DONE;
                        } else if (state == STAR && c == '/') {
                                ncomm++;
                                state = START;
                        } else if (c == '*')
                                state = STAR;
                        else
                                state = COMMNT;
                        break;
                }
        }

        /* the summary: the lines, then the count of each kind */
        putnum(line - 1, 1);
        prints(" lines,");
        for (k = 0; k < NKINDS; k++) {
                putchar(' ');
                putnum(count[k], 1);
                putchar(' ');
                prints(kname[k]);
                if (count[k] != 1)
                        putchar('s');
                putchar(',');
        }
        putchar(' ');
        putnum(ncomm, 1);
        puts(ncomm == 1 ? " comment" : " comments");
        return 0;
}
