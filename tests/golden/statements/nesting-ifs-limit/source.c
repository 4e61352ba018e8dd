/* 250 ifs stand in one another, sixteen lines of fifteen and a last one of ten, around a single
   assignment. No test changes x, so the first decides for the rest: if x is zero nothing is
   stored, otherwise control passes through the whole nest and x becomes 1. There is no else, so no
   question arises of which if it belongs to. */
int x;
f()
{
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x) x = 1;
}
