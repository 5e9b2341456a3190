/*
 * Gets the atom for a name from the system's global atom table through Os().
 */
#include "main/hotkeys.h"

namespace nubric {

std::uint16_t AtomForName(const char* name) { return Os().GlobalAddAtomA(name); }
void RegisterKey(std::uint16_t, std::uint16_t, TShiftState) {}
void ReleaseKey(std::uint16_t) {}
void SetHotKeys(std::int32_t) {}
void ResetHotKeySet() {}

}  // namespace nubric
