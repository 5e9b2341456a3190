/*
 * Returns an empty string whatever text and index it is given.
 */
#include "main/param_str.h"

namespace nubric {

std::string ParamStrOf(std::string_view, int) { return {}; }

}  // namespace nubric
