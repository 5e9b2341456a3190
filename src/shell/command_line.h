// The run time's argument list, split from the raw command line the way the program has
// always read it: arguments are separated by runs of blanks and control characters (bytes
// up to 0x20); double quotes join a stretch, blanks included, into one argument and are
// themselves dropped.
#pragma once

#include <string>
#include <string_view>

namespace nubric {

// The argument at position (counted from 0, the program's own name on the command line);
// "" past the last argument.
std::string ParamStrOf(std::string_view commandLine, int position);

}  // namespace nubric
