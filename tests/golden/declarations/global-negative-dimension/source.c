/* An array whose dimension is a negative constant, minus two. */
int w[-2];
