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

// The buttons one hot-key message is for: as a rule one; none for an identifier that no button
// was registered under; several when they share one (hot_key_ids.h).
class ButtonSet {
 public:
  constexpr ButtonSet() = default;
  constexpr explicit ButtonSet(Button button) { Add(button); }
  constexpr void Add(Button button) { bits_ |= static_cast<std::uint8_t>(1u << IndexOf(button)); }
  constexpr bool Has(Button button) const { return ((bits_ >> IndexOf(button)) & 1u) != 0; }

 private:
  std::uint8_t bits_ = 0;
};

}  // namespace nubric
