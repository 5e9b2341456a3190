// The key strings that a press of each button sends, by mode.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "remap/button.h"
#include "remap/key_action.h"

namespace nubric {

// The mode the options choose, under the numbers it has always had.
enum class RemapMode : std::int32_t { Default = 0, OptionA = 1, OptionB = 2 };

inline constexpr std::array<RemapMode, 3> kRemapModes = {RemapMode::Default, RemapMode::OptionA,
                                                         RemapMode::OptionB};

// The table the dispatcher reads at every press. A run starts with the built-in one; an entry
// may be replaced before the first press, for one run.
class KeyTable {
 public:
  static KeyTable BuiltIn();

  const KeyAction& Action(RemapMode mode, Button button) const {
    return actions_[static_cast<std::size_t>(mode)][IndexOf(button)];
  }
  // Replaces one button's action in one mode.
  void ReplaceAction(RemapMode mode, Button button, KeyAction action) {
    actions_[static_cast<std::size_t>(mode)][IndexOf(button)] = action;
  }

 private:
  using Actions = std::array<std::array<KeyAction, 4>, 3>;
  explicit KeyTable(const Actions& actions) : actions_(actions) {}

  Actions actions_;
};

}  // namespace nubric
