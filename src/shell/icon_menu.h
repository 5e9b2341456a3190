// The notification area icon's menu and tooltip as they stand: which items there are, which is
// checked, and what a choice does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "language/texts.h"
#include "remap/key_table.h"
#include "shell/notification_area.h"
#include "text/growable_buffer.h"

namespace nubric {

enum class MenuChoice : std::uint8_t {
  Remapping,
  KeyMap,
  KeySettings,
  Problems,
  About,
  Exit,
  None
};

struct IconMenu {
  std::array<MenuItem, 6> items;
  std::array<MenuChoice, 6> choices;  // what each item does, by index
  std::size_t count;

  // What the item at this index (ChooseFromMenu's answer) does; None for -1.
  MenuChoice Choice(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < count ? choices[index]
                                                                 : MenuChoice::None;
  }
};

// The problems' item is there only while the key map's last check found any.
IconMenu MakeIconMenu(const Texts& texts, bool remapped, bool keyMapProblems);

// The title, the state and the mode, a line each.
Text IconTooltip(const Texts& texts, RemapMode mode, bool remapped);

}  // namespace nubric
