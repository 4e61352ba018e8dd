/* A calculator: reads lines with gets() and prints the value of each,
   by recursive descent, one function for each level of the grammar:

       line    = [ name "=" ] expr
       expr    = term { ("+" | "-") term }
       term    = factor { ("*" | "/" | "%") factor }
       factor  = number | name | "(" expr ")" | "-" factor

   A name is one letter, a to z: 26 variables.  Arithmetic is that of
   int, 16 bits: 32767 + 1 is -32768, a quotient is truncated towards
   zero and a remainder takes the sign of the dividend.  The first
   error of a line is shown with a caret under the place.

   Run:  kestrel-run examples/calc.c < examples/calc.stdin */

#define NVARS   26

char line[80];          /* the line being worked out */
char *p;                /* the scan position in line */
char *errmsg;           /* the first error found in the line, or 0 */
char *errpos;           /* where it was found */
int vars[NVARS];        /* the values of a to z */

prints(s)
char *s;
{
        while (*s)
                putchar(*s++);
}

/* printn: writes n in decimal; the digits come from -n when n is
   negative, as -32768 has no positive counterpart */
printn(n)
int n;
{
        if (n < 0)
                putchar('-');
        else
                n = -n;
        if (n <= -10)
                printn(-(n / 10));
        putchar('0' - n % 10);
}

/* skip: moves p over blanks */
skip()
{
        while (*p == ' ' || *p == '\t')
                p++;
}

/* fail: notes an error at the place at; only the first one counts.
   The functions go on after an error and their values are not used. */
fail(msg, at)
char *msg, *at;
{
        if (errmsg == 0) {
                errmsg = msg;
                errpos = at;
        }
}

/* isname: 1 when c is a letter of a variable */
isname(c)
int c;
{
        return c >= 'a' && c <= 'z';
}

/* factor: a number, a variable, an expression in parentheses, or a
   factor after a minus sign.  expr() is called before its definition:
   a name followed by "(" needs no declaration. */
factor()
{
        int v;
        skip();
        if (*p == '(') {
                p++;
                v = expr();
                skip();
                if (*p == ')')
                        p++;
                else
                        fail("')' expected", p);
                return v;
        }
        if (*p == '-') {
                p++;
                return -factor();
        }
        if (isname(*p))
                return vars[*p++ - 'a'];
        if (*p >= '0' && *p <= '9') {
                v = 0;
                while (*p >= '0' && *p <= '9')
                        v = v * 10 + *p++ - '0';
                return v;
        }
        fail("number expected", p);
        return 0;
}

/* term: factors joined by *, / and %.  Division by zero is caught
   here, before the division is done. */
term()
{
        int v, r, op;
        char *at;
        v = factor();
        for (;;) {
                skip();
                at = p;
                op = *p;
                if (op != '*' && op != '/' && op != '%')
                        return v;
                p++;
                r = factor();
                if (op != '*' && r == 0) {
                        fail("division by zero", at);
                        r = 1;
                }
                switch (op) {
                case '*':
                        v = v * r;
                        break;
                case '/':
                        v = v / r;
                        break;
                case '%':
                        v = v % r;
                        break;
                }
        }
}

/* expr: terms joined by + and - */
expr()
{
        int v;
        v = term();
        for (;;) {
                skip();
                if (*p == '+') {
                        p++;
                        v = v + term();
                } else if (*p == '-') {
                        p++;
                        v = v - term();
                } else
                        return v;
        }
}

/* calc: works out the line at p and prints the result or the error */
calc()
{
        int v, name, i;
        char *q;
        name = 0;
        skip();
        if (isname(*p)) {
                /* a name followed by "=" is an assignment */
                for (q = p + 1; *q == ' ' || *q == '\t'; q++)
                        ;
                if (*q == '=') {
                        name = *p;
                        p = q + 1;
                }
        }
        v = expr();
        skip();
        if (*p)
                fail("operator expected", p);
        if (errmsg) {
                /* the caret goes under the place: past the "> " of the
                   echo and the characters of the line before it */
                for (i = errpos - line + 2; i > 0; i--)
                        putchar(' ');
                prints("^ ");
                puts(errmsg);
                return;
        }
        if (name) {
                vars[name - 'a'] = v;
                putchar(name);
                prints(" = ");
        }
        printn(v);
        putchar('\n');
}

main()
{
        int i;
        for (i = 0; i < NVARS; i++)
                vars[i] = 0;
        for (;;) {
                prints("> ");
                if (!gets(line)) {
                        putchar('\n');
                        break;
                }
                puts(line);
                p = line;
                errmsg = 0;
                skip();
                if (*p)
                        calc();
        }
        return 0;
}
