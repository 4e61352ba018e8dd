/* the sizes of the table */
#define ROWS	4
	/* columns */	int cols[ROWS;
int last;
