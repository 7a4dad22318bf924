// Declares Provided, defined elsewhere; Uses must link to it and returns its value plus one.
int Provided();
int Uses() { return Provided() + 1; }
