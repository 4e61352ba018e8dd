/* An entry list with two names, neither of them defined here. */
entry main, f;
