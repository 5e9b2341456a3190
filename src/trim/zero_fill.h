// Zero-filling a block that is freed right afterwards.
#pragma once

#include <cstddef>

namespace nubric {

// Writes zero into every byte of the block, also when nothing reads it before it is freed.
void ZeroFill(void* block, std::size_t bytes);

}  // namespace nubric
