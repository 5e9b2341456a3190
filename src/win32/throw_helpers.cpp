// libstdc++ raises the errors of its containers through these helpers. The library's own
// versions build a std::logic_error from a formatted message, and with the static runtime
// that pulls a second (copy-on-write) std::string and the message formatting into the
// program: most of 90 KB of the 32-bit build. The errors they stand for cannot occur in this
// program short of running out of memory (a string of more than 2 GB, an index past the end
// of a text the program built itself), so ours throw the allocation errors as usual and
// abort on the rest, which is what an error nobody expects comes to anyway.
//
// Should the link ever report a multiple definition of one of these names, a newly used
// library function needs a further helper of the same family: add it here.
#include <bits/functexcept.h>

#include <cstdlib>
#include <new>

namespace std {
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_invalid_argument(const char*) { std::abort(); }
}  // namespace std
