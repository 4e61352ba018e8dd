/* The plainest global: one int, one declarator, no initial value. */
int x;
