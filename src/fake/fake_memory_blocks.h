// A recording fake of the system's memory blocks: "allocate N ok|null", and at the free
// "free ok", or with poisonBlocks whether the block was all zero ("free zeroed" /
// "free not-zeroed"); "free unknown" for a block it never handed out.
#pragma once

#include <cstddef>
#include <map>

#include "fake/call_log.h"
#include "trim/memory_blocks.h"

namespace nubric {

class FakeMemoryBlocks final : public MemoryBlocks {
 public:
  explicit FakeMemoryBlocks(CallLog& log) : log_(log) {}
  FakeMemoryBlocks(const FakeMemoryBlocks&) = delete;
  FakeMemoryBlocks& operator=(const FakeMemoryBlocks&) = delete;

  bool allocationSucceeds = true;
  // Fill every block with 0xA5 when it is handed out, and check at its free whether every
  // byte was zeroed.
  bool poisonBlocks = false;

  void* AllocateFixed(std::size_t bytes) override;
  void Free(void* block) override;

 private:
  CallLog& log_;
  std::map<void*, std::size_t> blocks_;
};

}  // namespace nubric
