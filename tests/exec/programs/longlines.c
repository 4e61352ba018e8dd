/* Source lines longer than 79 characters are read whole: a token, a comment or a
   string that stands across the 79th column is read as it stands. */
#include "print.h"
int xx, yy, hits;

main()
{
	for (xx = 0; xx < 2; xx++) {
		for (yy = 0; yy < 3; yy++) {
																																																																							if (xx && yy)    /* both set: the && stands on columns 79 and 80 */
																																																																								hits = hits + 1;
			hits = hits * 10;                                                          /* a comment that begins on column 79 */
		}
	}
/* a comment line of ninety characters, read as one line like every line shown here     */
																																																																								puts("a string across column 79");
	printn(hits);
	putchar('\n');
	return 0;
}
