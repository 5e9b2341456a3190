// The run time's argument list, split from the raw command line the way the program has always
// read it: arguments are separated by runs of blanks and control characters (bytes up to 0x20);
// double quotes join a stretch, blanks included, into one argument and are themselves dropped.
#pragma once

#include <cstddef>
#include <string_view>

namespace nubric {

// The argument at position (counted from 0, the program's own name on the command line):
// writes as much of it as fits into buffer and returns its whole length; 0 past the last
// argument.
std::size_t ArgumentAt(std::string_view commandLine, int position, char* buffer,
                       std::size_t capacity);

}  // namespace nubric
