#include "sizes.h"
int grid[ROWS];

main()
{
	grid[0] = ROWS;
	return grid[1;
}
