// What ends the program when an exception finds no handler at all: every window
// message is guarded, so only a broken noexcept promise gets here. It aborts at once;
// the standard handler would name the exception's type, and its name demangler is
// most of the size that exception support adds to the program.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    std::abort();
}

} // namespace __gnu_cxx
