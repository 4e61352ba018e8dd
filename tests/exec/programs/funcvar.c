/* Function addresses held in plain int variables, global and local, and
   in an int array: every call through them goes through C$CALL and
   C$CIND. Valid only in this language, where a name used as a value is
   its address and any word may be called. */
#include "print.h"
int op;
int ops[4];

add(a, b)
int a, b;
{
        return a + b;
}

sub(a, b)
int a, b;
{
        return a - b;
}

mul(a, b)
int a, b;
{
        return a * b;
}

quot(a, b)
int a, b;
{
        return a / b;
}

/* factorial, recursing through the global variable self */
int self;

fact(n)
int n;
{
        if (n <= 1)
                return 1;
        return n * self(n - 1);
}

/* calls the function whose address is the int argument f */
callit(f, x)
int f, x;
{
        return f(x, x);
}

main()
{
        int i, f;
        op = add;
        printn(op(2, 3));
        putchar(' ');
        op = sub;
        printn(op(2, 3));
        putchar('\n');
        ops[0] = add;
        ops[1] = sub;
        ops[2] = mul;
        ops[3] = quot;
        for (i = 0; i < 4; i++) {
                printn(ops[i](12, 4));
                putchar(' ');
        }
        putchar('\n');
        f = mul;
        printn(f(6, 7));
        putchar(' ');
        printn(f(f(2, 3), 4));
        putchar(' ');
        self = fact;
        printn(self(7));
        putchar(' ');
        printn(callit(add, 21));
        putchar(' ');
        printn(callit(ops[2], 9));
        putchar(' ');
        printn(op == sub);
        printn(op == add);
        putchar('\n');
        /* a call through one variable among the arguments of a call through another,
           directly and inside a direct call: each callee keeps its own address */
        printn(op(f(2, 3), 4));
        putchar(' ');
        printn(op(callit(ops[0], 5), 1));
        putchar('\n');
        return 0;
}
