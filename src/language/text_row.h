// A table of texts seen as what it is: a row of pointers to zero-terminated texts, one per field
// in the order of the declaration. The packed form of the tables (packed_texts.h) is made from
// this row and filled back into it, so that a field added to Texts needs nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "language/texts.h"

namespace nubric {

inline constexpr std::size_t kTextCount = sizeof(Texts) / sizeof(const char*);
static_assert(sizeof(Texts) == kTextCount * sizeof(const char*) &&
                  std::is_standard_layout_v<Texts> && std::is_trivially_copyable_v<Texts>,
              "Texts holds pointers to texts and nothing else");

using TextRow = std::array<const char*, kTextCount>;

inline TextRow RowOf(const Texts& texts) {
  TextRow row;
  std::memcpy(row.data(), &texts, sizeof texts);
  return row;
}

inline Texts TextsOf(const TextRow& row) {
  Texts texts;
  std::memcpy(&texts, row.data(), sizeof texts);
  return texts;
}

}  // namespace nubric
