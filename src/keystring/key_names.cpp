#include "keystring/key_names.h"

#include <cstddef>

#include "text/ascii_case.h"

namespace nubric {

// Each name is compared as it is walked, never measured first: a press looks up its key here,
// and a length taken with strlen is a call into the C run time's DLL for every entry tried.
std::int32_t LookUpKeyName(std::string_view name) {
  for (const auto& entry : KeyNameTable) {
    std::size_t i = 0;
    while (i < name.size() && entry.name[i] != '\0' && FoldAsciiLetter(name[i]) == entry.name[i])
      ++i;
    if (i == name.size() && entry.name[i] == '\0') return entry.code;
  }
  return 0;
}

}  // namespace nubric
