// The number of heap allocations the benchmark binary has made so far: its global operator new
// is replaced by a counting one (allocation_count.cpp).
#pragma once

#include <cstdint>

namespace nubric::bench {

std::uint64_t AllocationCount();

}  // namespace nubric::bench
