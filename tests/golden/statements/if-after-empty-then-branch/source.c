/* Chains of else-if in which a middle branch is empty or ends in a return. */
f(c)
int c;
{
if (c == 1) return 1; else if (c == 2) ; else return 3;
if (c == 4) return 4; else if (c == 5) {} else return 6;
if (c == 7) return 7; else if (c == 8) { return 8; ; } else c = 9;
if (c == 10) return 10; else { int z; ; }
}
