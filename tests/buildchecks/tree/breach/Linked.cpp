// Defines Linked, returning the constant 5, with no includes at all.
int Linked() { return 5; }
