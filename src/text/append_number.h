// A number in digits at the end of a text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/growable_buffer.h"

namespace nubric {

// Digits of base 10 or 16, the latter upper case, at least minDigits of them. Out of line: the
// exe carries it once.
[[gnu::noinline]] inline void AppendNumber(Text& out, std::uint32_t number, std::uint32_t base = 10,
                                           std::size_t minDigits = 1) {
  char digits[12];
  std::size_t count = 0;
  do {
    digits[count++] = "0123456789ABCDEF"[number % base];
    number /= base;
  } while (number != 0 || count < minDigits);
  while (count != 0) out.Append(digits[--count]);
}

}  // namespace nubric
