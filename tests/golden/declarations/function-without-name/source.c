/* An empty argument list without a function name, then two ordinary globals. */
void ();
int k;
int m;
