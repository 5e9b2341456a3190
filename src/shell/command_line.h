// The run time's argument list, split from the raw command line the way the program has always
// read it: arguments are separated by runs of blanks and control characters (bytes up to 0x20);
// double quotes join a stretch, blanks included, into one argument and are themselves dropped.
#pragma once

#include <string_view>

#include "text/growable_buffer.h"

namespace nubric {

// The argument at position (counted from 0, the program's own name on the command line); empty
// past the last argument.
Text ArgumentAt(std::string_view commandLine, int position);

}  // namespace nubric
