/* Ten ints in a row, subscripts 0 to 9, without values. */
int a[10];
