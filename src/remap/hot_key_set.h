// The hot-key set: the four tablet buttons registered on Form1 under global atoms.
#pragma once

#include <cstdint>

#include "platform/seam.h"

namespace nubric {

std::uint16_t AtomForName(const char* name);
void RegisterKey(std::uint16_t id, std::uint16_t vk, TShiftState shift);
void ReleaseKey(std::uint16_t id);
// 1 registers keys 1-4, 2 releases them, 11 registers keys 1 and 2, 12 releases them.
void SetHotKeys(std::int32_t code);

// Forgets what the set holds (a fresh start); used by ResetMainUnit.
void ResetHotKeySet();

}  // namespace nubric
