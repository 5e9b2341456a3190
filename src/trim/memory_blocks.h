// What the memory trim needs of the system's memory: fixed blocks.
#pragma once

#include <cstddef>

namespace nubric {

class MemoryBlocks {
 public:
  // A block that is neither moved nor zero-filled by the system (GMEM_FIXED); nullptr when
  // refused.
  virtual void* AllocateFixed(std::size_t bytes) = 0;
  virtual void Free(void* block) = 0;

 protected:
  ~MemoryBlocks() = default;
};

}  // namespace nubric
