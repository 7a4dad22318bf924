// Defines Provided, which always returns 1, for another file to link against.
int Provided() { return 1; }
