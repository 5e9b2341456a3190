// Names the user writes in any letter case ("{down}", "[default]", "mute = "): only the ASCII
// letters a to z equal A to Z; every other byte, one of a double-byte character included, stands
// for itself.
#pragma once

#include <cstddef>
#include <string_view>

namespace nubric {

constexpr char FoldAsciiLetter(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

constexpr bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i])) return false;
  }
  return true;
}

}  // namespace nubric
