int z[4;
