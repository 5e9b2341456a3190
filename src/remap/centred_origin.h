// Where the ON/OFF banner goes: centred on the screen.
#pragma once

#include <cstdint>

namespace nubric {

// The origin on one axis of a window of the given outer size centred on a screen of the given
// size: each half taken toward zero, so a window larger than the screen starts before its edge.
constexpr std::int32_t CentredOrigin(std::int32_t screen, std::int32_t size) {
  return screen / 2 - size / 2;
}

}  // namespace nubric
