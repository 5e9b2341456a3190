#include "fake/fake_memory_blocks.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace nubric {

void* FakeMemoryBlocks::AllocateFixed(std::size_t bytes) {
  void* block = allocationSucceeds ? std::malloc(bytes) : nullptr;
  log_.Record("allocate " + std::to_string(bytes) + (block ? " ok" : " null"));
  if (block == nullptr) return nullptr;
  if (poisonBlocks) std::memset(block, 0xA5, bytes);
  blocks_[block] = bytes;
  return block;
}

void FakeMemoryBlocks::Free(void* block) {
  const auto it = blocks_.find(block);
  if (it == blocks_.end()) {
    log_.Record("free unknown");
    return;
  }
  const auto* bytes = static_cast<const unsigned char*>(block);
  // Every byte equals the first exactly when the block equals itself shifted by one byte; one
  // memcmp over 600 MiB is seconds faster than a byte loop in the sanitized debug build.
  const bool allZero = !poisonBlocks || it->second == 0 ||
                       (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, it->second - 1) == 0);
  log_.Record(std::string("free ") + (poisonBlocks ? (allZero ? "zeroed" : "not-zeroed") : "ok"));
  std::free(block);
  blocks_.erase(it);
}

}  // namespace nubric
