/* Escaped quotes and backslashes in #define texts, initial values, arguments and assignments. */
#define QUOTE   '\''
#define HI      "say \"hi\""
char c = '\\';
char s[] = "a \"b\" \\";
main()
{
	putchar(QUOTE);
	puts(HI);
	puts("\"  spaced  \""   );
	5   =   '\''  ;
	c = '\''    '"';
	c   =   '\"';
}
