/* The smallest program: a main with no locals and no statements. */
main()
{
}
