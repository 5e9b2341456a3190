// The program is built without exceptions, but the static C++ library was not: its containers
// and operator new report their errors by throwing, and linking those throws brings in the
// exception runtime, the unwinder and the name demangler of the default terminate handler (about
// 220 KiB of the 32-bit exe). The errors they stand for cannot occur here short of running out of
// memory (the strings are the few kilobytes of the key map), and for those the program can only
// end, which is what an uncaught throw would come to: these definitions take the library's place
// and abort.
//
// Should the link ever report a multiple definition of one of these names, a newly used library
// function needs a further helper of the same family here.
#include <bits/functexcept.h>

#include <cstdlib>
#include <new>

namespace std {
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_invalid_argument(const char*) { std::abort(); }
void __throw_bad_optional_access() { std::abort(); }
}  // namespace std

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

void* operator new(std::size_t size) {
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  std::abort();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
