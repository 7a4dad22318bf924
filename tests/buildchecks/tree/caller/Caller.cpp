// Calls the registrar by a declaration of its own, with no header of it.
int RegisterAll();
int Caller() { return RegisterAll(); }
