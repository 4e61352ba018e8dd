/* Between two declarations stands an #endif that closes no open conditional. */
int x;
#endif
int y;
