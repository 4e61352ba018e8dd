/* Three endings: a return, a jump back to a label, an empty statement. */
r() { return; }
s() { x: goto x; }
t() { ; }
