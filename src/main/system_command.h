// Command lines for the system's own tools.
#pragma once

#include <string>

namespace nubric {

// `"<system directory>\<program>"`, then " <arguments>" when there are any; "" when the system
// directory cannot be read.
std::string SystemCommandLine(const char* program, const char* arguments);

}  // namespace nubric
