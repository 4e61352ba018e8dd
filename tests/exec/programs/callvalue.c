/* A call of a called value, f(a)(b), calls what f(a) returned; a call of
   '*fp' calls the address held in fp. Not standard C: pick returns a
   function's address as an int, and op holds one. */
#include "print.h"
add(a, b)
int a, b;
{
	return a + b;
}

mul(a, b)
int a, b;
{
	return a * b;
}

twice(x)
int x;
{
	return x + x;
}

pick(n)
int n;
{
	if (n)
		return add;
	return mul;
}

/* the maker of a picker: a call of a call of a call */
picker()
{
	return pick;
}

apply(f, x)
int (*f)();
int x;
{
	return (*f)(x);
}

apply2(f, x, y)
int (*f)();
int x, y;
{
	return (*f)(x, y) + f(x, y);
}

main()
{
	int op;
	int tab[2];
	space(pick(1)(6, 7));
	space(pick(0)(6, 7));
	space(pick(1)(pick(0)(2, 3), 4));
	space(picker()(0)(5, 5));
	space(apply(twice, 21));
	space(apply2(mul, 3, 4));
	putchar('\n');
	op = mul;
	space((*op)(4, 5));
	space(op(4, 5));
	space((*twice)(5));
	tab[0] = add;
	tab[1] = twice;
	space((*tab[1])(8));
	space(tab[0](8, 9));
	op = pick;
	space(op(0)(2, 3));
	putchar('\n');
	return 0;
}
