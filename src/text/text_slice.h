// std::string_view::substr throws when pos is past the end, and starts_with is built on it;
// these never throw: the cut clamps.
#pragma once

#include <cstddef>
#include <string_view>

namespace nubric {

constexpr std::string_view Slice(std::string_view text, std::size_t pos,
                                 std::size_t count = std::string_view::npos) {
  if (pos > text.size()) pos = text.size();
  const std::size_t rest = text.size() - pos;
  return {text.data() + pos, count < rest ? count : rest};
}

constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
  return Slice(text, 0, prefix.size()) == prefix;
}

}  // namespace nubric
