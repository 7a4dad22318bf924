// Defines HelperValue, returning the constant 4, with no includes at all.
int HelperValue() { return 4; }
