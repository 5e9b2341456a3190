#include "keystring/key_names.h"

#include "text/ascii_case.h"

namespace nubric {

std::int32_t LookUpKeyName(std::string_view name) {
  for (const auto& entry : KeyNameTable) {
    if (EqualIgnoringAsciiCase(name, entry.name)) return entry.code;
  }
  return 0;
}

}  // namespace nubric
