/* main next to a longer and a shorter name that resemble it. */
main() {}
mainx() {}
mai() {}
