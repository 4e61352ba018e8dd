/* i is 0, so the loop body with its local c is skipped. */
f()
{ int i; i = 0; while (i) { char c; c = 1; break; } return; }
