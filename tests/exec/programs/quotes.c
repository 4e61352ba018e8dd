/* Quotes and backslashes escaped inside character constants and strings: an
   escaped quote does not end its literal. */
char said[] = "she said \"it's fine\"";
char *path = "C:\\kestrel\\";

main()
{
	putchar('\'');
	putchar('\"');
	putchar('\\');
	putchar('"');
	putchar('\n');
	puts(said);
	puts(path);
	puts("\"");
	puts("'\'' \"\" \\\" \\\\");
	puts("a \"quoted\"  word, then \\ alone");
	if (said[9] == '\"' && said[12] == '\'' && path[2] == '\\')
		puts("indexed");
	if ('\'' + '\\' == 131)
		puts("summed");
	return 0;
}
