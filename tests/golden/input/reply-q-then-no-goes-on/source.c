/*
 * Two #endif lines close conditionals that were not opened; x follows.
 */
#endif
#endif
int x;
