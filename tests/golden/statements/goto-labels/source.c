/* Jumps forward, and back into a block; lab is a global and a label. */
int x, lab;
f()
{
goto out;
x = 1;
out: x = 2;
lab : x = 3;
{ inner: x = 4; }
goto inner;
}
g()
{
goto end;
{ int z; x = 5; }
end: ;
}
