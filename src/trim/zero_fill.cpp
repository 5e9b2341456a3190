#include "trim/zero_fill.h"

#include <cstring>

namespace nubric {
namespace {

// An empty asm that claims to read and write all memory through the block's address: the
// compiler must take the block's contents as unknown and used at this point.
inline void BlockEscapes(void* block) { asm volatile("" : : "r"(block) : "memory"); }

}  // namespace

// The point of the fill is that every page gets touched. A fill followed by a free is a dead
// store the compiler may drop, and a fill of zero after an allocation it recognises may be
// turned into calloc, which on many systems maps zero pages without touching them. The
// barriers on both sides rule out both and leave a plain memset, at full memset speed.
void ZeroFill(void* block, std::size_t bytes) {
  BlockEscapes(block);
  std::memset(block, 0, bytes);
  BlockEscapes(block);
}

}  // namespace nubric
