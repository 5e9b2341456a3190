// The unit-level variables of main, under the names and widths the program has always used.
#pragma once

#include <cstdint>

namespace nubric {

extern std::int32_t RemapMode;        // 0 default, 1 option -A, 2 option -B
extern std::uint32_t LastMuteTick;    // when hot key 3 last finished sending
extern std::uint32_t LastToggleTick;  // when the last toggle was accepted
extern std::uint32_t LastHotKeyTick;  // when a hot-key message last passed the repeat filter
extern std::uint16_t HotKeyId1;
extern std::uint16_t HotKeyId2;
extern std::uint16_t HotKeyId3;
extern std::uint16_t HotKeyId4;
extern std::int32_t TrimFireCount;

// Puts every variable of the unit, and what the hot-key set remembers, back to the state
// of a fresh start. For tests, which run many "programs" in one process.
void ResetMainUnit();

}  // namespace nubric
