/*
 * Holds the unit's global state; ResetMainUnit repeats the start values by hand, so a variable
 * added to the definitions needs a line there too.
 */
#include "shell/main_unit.h"

#include "remap/hot_key_set.h"

namespace nubric {

std::int32_t RemapMode = 0;
std::uint32_t LastMuteTick = 0;
std::uint32_t LastToggleTick = 0;
std::uint32_t LastHotKeyTick = 0;
std::uint16_t HotKeyId1 = 0;
std::uint16_t HotKeyId2 = 0;
std::uint16_t HotKeyId3 = 0;
std::uint16_t HotKeyId4 = 0;
std::int32_t TrimFireCount = 0;

void ResetMainUnit() {
  RemapMode = 0;
  LastMuteTick = 0;
  LastToggleTick = 0;
  LastHotKeyTick = 0;
  HotKeyId1 = HotKeyId2 = HotKeyId3 = HotKeyId4 = 0;
  TrimFireCount = 0;
  ResetHotKeySet();
}

}  // namespace nubric
