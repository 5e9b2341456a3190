// Which buttons a hot-key message is for, told where the message arrives from the identifiers the
// buttons were registered under: each button's latest, whether the system took the registration
// or not, and kept after its release, so that a message queued before a release is still its
// button's. Identifiers are atoms; without atoms all four are 0, and a message of 0 is for each.
#pragma once

#include <array>
#include <cstdint>

#include "remap/button.h"

namespace nubric {

class HotKeyIds {
 public:
  void Registered(Button button, std::uint16_t id) { ids_[IndexOf(button)] = id; }
  ButtonSet ButtonsOf(std::uint32_t id) const {
    ButtonSet buttons;
    for (const Button button : kButtons) {
      if (id == std::uint32_t{ids_[IndexOf(button)]}) buttons.Add(button);
    }
    return buttons;
  }

 private:
  std::array<std::uint16_t, 4> ids_{};
};

}  // namespace nubric
