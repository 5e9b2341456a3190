// The hot-key set: the four tablet buttons registered as hot keys on the main window, each under
// the global atom of its name.
#pragma once

#include <array>
#include <cstdint>

#include "remap/button.h"
#include "remap/hot_key_registry.h"

namespace nubric {

// The operations of SetHotKeys, under the codes its callers have always passed.
enum class HotKeySetOp : std::int32_t {
  RegisterAll = 1,
  ReleaseAll = 2,
  RegisterVolumeKeys = 11,
  ReleaseVolumeKeys = 12,
};

class HotKeySet {
 public:
  explicit HotKeySet(HotKeyRegistry& registry) : registry_(registry) {}

  void SetHotKeys(HotKeySetOp op);
  // A button the set is to hold (registered by the last operation that concerned it) whose
  // registration was refused: another program holds that key.
  bool Missing(Button button) const {
    return held_[IndexOf(button)] && !registered_[IndexOf(button)];
  }
  bool AnyMissing() const;
  // Tries the registration of every missing button again.
  void RegisterMissing();
  // The buttons a hot-key message with this identifier is for: those whose latest registration,
  // taken by the system or not, was under it. A release keeps the identifier, so that a message
  // queued before it is still its button's. Without atoms all four are 0, and a message of 0 is
  // for each.
  ButtonSet ButtonsOf(std::uint32_t hotKeyId) const;

 private:
  void Register(Button button);
  void Release(Button button);

  HotKeyRegistry& registry_;
  std::array<std::uint16_t, 4> ids_{};
  // Whether the set still holds each button's atom reference and registration. A global atom
  // is shared by every process: deleting one that was already given back may take the last
  // reference of another program that has since been given the same value.
  std::array<bool, 4> held_{};
  // Whether the latest registration of each held button succeeded.
  std::array<bool, 4> registered_{};
};

}  // namespace nubric
