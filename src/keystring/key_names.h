// The names a braced key may carry ("{DOWN}", "{F1}") and their virtual-key codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nubric {

struct KeyNameEntry {
  std::int32_t code;
  const char* name;  // upper case ASCII
};

extern const std::array<KeyNameEntry, 46> KeyNameTable;

// The code of the first entry whose name equals name with a to z read as A to Z; 0 for none.
std::int32_t LookUpKeyName(std::string_view name);

}  // namespace nubric
