// Registers itself while the program starts, through a static object; RegisterAll is the one
// function others call.
int registered = 0;
int RegisterAll() { return ++registered; }
namespace {
const int atStart = RegisterAll();
}
