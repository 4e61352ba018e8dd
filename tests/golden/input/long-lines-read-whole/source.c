int xx, yy, zz;
#asm
       DATA 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45
#endasm
main()
{
	xx = 1;
	yy = 2;
																																																																							if (xx && yy)  /* both are set */
		zz = 3;
	yy = 4;                                                                      /* at 79 */
/* a comment line of ninety characters: read whole, counted once and echoed once        */
#ifdef LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL
	zz = 5;
#endif
}
