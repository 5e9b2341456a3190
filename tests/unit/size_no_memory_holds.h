// A size no memory can hold, hidden from the optimizer: with the constant in sight, GCC -O2 warns
// about the copy that would follow a realloc that cannot succeed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nubric {

inline std::size_t SizeNoMemoryHolds() {
  volatile std::size_t size = SIZE_MAX / 2;
  return size;
}

}  // namespace nubric
