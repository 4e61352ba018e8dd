/* An extern char array without a size; its storage is elsewhere. */
extern char buf[];
