// Declares registrar only so that its registration runs at start-up; names nothing of it.
int Starter() { return 7; }
