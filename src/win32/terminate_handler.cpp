// libstdc++'s default terminate handler prints the name of the uncaught exception's type, and
// with the static runtime that drags the whole name demangler and a printf into the program
// (about 80 KB of the 32-bit build). A GUI program has no console to print to, so ours only
// aborts, as the default one does after printing. Defining the handler here keeps the
// library's version out of the link.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
