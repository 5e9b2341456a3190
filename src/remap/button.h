// The four tablet buttons that the program takes as hot keys, in the order of their hot keys
// (1 to 4).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace nubric {

enum class Button : std::uint8_t { VolumeDown, VolumeUp, Mute, Key255 };

inline constexpr std::array<Button, 4> kButtons = {Button::VolumeDown, Button::VolumeUp,
                                                   Button::Mute, Button::Key255};

constexpr std::size_t IndexOf(Button button) { return static_cast<std::size_t>(button); }

}  // namespace nubric
