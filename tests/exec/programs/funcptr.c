/* Calls through a variable holding a function's address: arguments
   declared as pointers to functions, called with and without arguments,
   passed on, and nested in each other's arguments. */
#include "print.h"
int calls;

add(a, b)
int a, b;
{
        calls++;
        return a + b;
}

sub(a, b)
int a, b;
{
        calls++;
        return a - b;
}

apply(f, a, b)
int (*f)();
int a, b;
{
        return f(a, b);
}

/* folds f over 1..n */
fold(f, n)
int (*f)();
int n;
{
        int i, acc;
        acc = 0;
        for (i = 1; i <= n; i++)
                acc = f(acc, i);
        return acc;
}

twice(f, x)
int (*f)();
int x;
{
        return f(f(x));
}

/* passes its function argument on to apply */
pass(g, a, b)
int (*g)();
int a, b;
{
        return apply(g, a, b) * 2;
}

square(x)
int x;
{
        return x * x;
}

seven()
{
        return 7;
}

/* the result of a call through a pointer to int keeps that pointer's
   type in an addition (it would scale the other operand), so it is
   added from a plain int */
call0(f)
int (*f)();
{
        int first;
        first = f();
        return first + f();
}

main()
{
        printn(apply(add, 3, 4));
        putchar(' ');
        printn(apply(sub, 3, 4));
        putchar(' ');
        printn(fold(add, 10));
        putchar(' ');
        printn(fold(sub, 4));
        putchar(' ');
        printn(twice(square, 3));
        putchar(' ');
        printn(pass(add, 20, 1));
        putchar(' ');
        printn(call0(seven));
        putchar(' ');
        printn(apply(add, apply(sub, 10, 3), apply(add, 1, 1)));
        putchar('\n');
        printn(calls);
        putchar('\n');
        return 0;
}
