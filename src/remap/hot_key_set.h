// The hot-key set: the four tablet buttons registered as hot keys on the main form, each under
// the global atom of its name.
#pragma once

#include <array>
#include <cstdint>

#include "platform/forms.h"
#include "platform/system.h"
#include "remap/button.h"

namespace nubric {

// The operations of SetHotKeys, under the codes its callers have always passed.
enum class HotKeySetOp : std::int32_t {
  RegisterAll = 1,
  ReleaseAll = 2,
  RegisterVolumeKeys = 11,
  ReleaseVolumeKeys = 12,
};

// The modifier keys of a hot key, one bit each.
enum ShiftState : std::uint8_t { kNoModifierKeys = 0, kShiftKey = 1, kAltKey = 2, kCtrlKey = 4 };

class HotKeySet {
 public:
  HotKeySet(HotKeyRegistry& registry, MainForm& mainForm);

  // Any code other than the four operations does nothing.
  void SetHotKeys(HotKeySetOp op);
  // The identifier (atom) of the button's latest registration; 0 before the first. A release
  // leaves it as it was.
  std::uint16_t Id(Button button) const { return ids_[IndexOf(button)]; }
  // A button the set is to hold (registered by the last operation that concerned it) whose
  // registration was refused: another program holds that key.
  bool Missing(Button button) const {
    return held_[IndexOf(button)] && !registered_[IndexOf(button)];
  }
  bool AnyMissing() const;
  // Tries the registration of every missing button again.
  void RegisterMissing();

  std::uint16_t AtomForName(const char* name);
  // false when the registration was refused.
  bool RegisterKey(std::uint16_t id, std::uint16_t vk, std::uint8_t shift);
  void ReleaseKey(std::uint16_t id);

 private:
  void Register(Button button);
  void Release(Button button);

  HotKeyRegistry& registry_;
  MainForm& mainForm_;
  std::array<std::uint16_t, 4> ids_{};
  // Whether the set still holds each button's atom reference and registration. A global atom
  // is shared by every process: deleting one that was already given back may take the last
  // reference of another program that has since been given the same value.
  std::array<bool, 4> held_{};
  // Whether the latest registration of each held button succeeded.
  std::array<bool, 4> registered_{};
};

}  // namespace nubric
