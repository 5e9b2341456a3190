// The build's half of packed_texts.h: the interleaved texts of both tables, and their packing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nubric {

// Every text of both tables, zero-terminated, field by field: English, then Japanese.
std::string InterleavedTexts();

std::vector<std::uint8_t> PackTexts(std::string_view unpacked);

}  // namespace nubric
