/* Declares the x to which main in source.c assigns N. */
int x;
