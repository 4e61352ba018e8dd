/* main calls f before its definition, and f is then defined twice. */
main() { f(); }
f() {}
f() {}
