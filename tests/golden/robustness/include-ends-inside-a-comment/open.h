int i; /* open
