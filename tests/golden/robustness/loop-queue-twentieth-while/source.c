/* Twenty while loops nested in one another; the two innermost hold a break. */
f()
{
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1)
while (1) {
while (1) break;
break;
}
}
