#define N 3
int x;
main()
{
	x = N;
#asm
  DATA N
#endasm
	"ab";
}
