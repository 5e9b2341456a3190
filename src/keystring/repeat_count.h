// The repeat count of a braced key ("{DOWN 3}", "{DOWN $A}").
#pragma once

#include <cstdint>
#include <string_view>

namespace nubric {

// The text after the name's space up to the closing "}", read as the run time reads a signed
// 32-bit integer: leading spaces, then an optionally signed decimal or a hexadecimal number
// ("$", "x", "X", "0x", "0X"). 0 for every text it rejects.
std::int32_t ReadRepeatCount(std::string_view text);

}  // namespace nubric
