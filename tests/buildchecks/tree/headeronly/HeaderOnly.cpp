// Includes none of its library's other headers.
int HeaderOnlyValue() { return 6; }
