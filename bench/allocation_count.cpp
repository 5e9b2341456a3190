// Counting replacements of the global allocation functions. Every form of operator new funnels
// into Allocate; the matching deletes only free. The sized and aligned forms are replaced too,
// so that no allocation of the library or the program slips past the count.
#include "allocation_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Counts heap allocations in one shared atomic that only goes up, whichever thread allocates. The
// plain and aligned forms of new pass their size and alignment down to one helper, which counts
// first and then picks malloc or aligned_alloc. The throwing forms add a null check on the way
// back.
std::atomic<std::uint64_t> allocations{0};

// Returns null on failure and leaves the reaction to the caller; a failed attempt is counted too.
void* Allocate(std::size_t size, std::size_t alignment) {
  // Relaxed order is enough: no other data is published through the counter.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which AllocateOrThrow would take for exhausted memory.
  if (size == 0) size = 1;
  // aligned_alloc wants a multiple of the alignment, so 100 bytes at 64 become 163 / 64 * 64 =
  // 128.
  void* block = alignment > alignof(std::max_align_t)
                    ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                    : std::malloc(size);
  return block;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* block = Allocate(size, alignment);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

// Equal to the limit in Allocate, whose comparison is strict, so these requests go to malloc.
constexpr std::size_t kDefault = alignof(std::max_align_t);

}  // namespace

namespace nubric::bench {

// A running total without reset: callers subtract two readings.
std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace nubric::bench

void* operator new(std::size_t size) { return AllocateOrThrow(size, kDefault); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kDefault); }
// Calls Allocate directly, since a bad_alloc leaving a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, kDefault);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, kDefault);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
// The alignment can be ignored because free takes blocks of both malloc and aligned_alloc.
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
// Runs when a constructor throws after the matching nothrow new.
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(block);
}
