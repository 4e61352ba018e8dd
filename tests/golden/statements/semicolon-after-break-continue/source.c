/* A break and a continue, neither followed by a semicolon. */
int x;
f()
{
while (x) { break
continue
}
}
