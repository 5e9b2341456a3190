// The key settings window as the icon's menu opens it.
#pragma once

#include "language/texts.h"
#include "remap/key_table.h"

namespace nubric {

class KeySettingsWindow {
 public:
  // Opens the window on the key map file in force, for the mode NUBRIC runs in, in the texts'
  // language; a window open already comes to the front as it is.
  virtual void Open(RemapMode mode, const Texts& texts) = 0;

 protected:
  ~KeySettingsWindow() = default;
};

}  // namespace nubric
