#include "remap/hot_key_set.h"

#include "keystring/virtual_keys.h"

namespace nubric {
namespace {

struct HotKey {
  const char* atomName;
  std::uint16_t vk;
};

constexpr std::array<HotKey, 4> kHotKeys = {{
    {"NUBRIC1", vkey::kVolumeDown},
    {"NUBRIC2", vkey::kVolumeUp},
    {"NUBRIC3", vkey::kVolumeMute},
    {"NUBRIC4", vkey::kTabletButton255},
}};

}  // namespace

// A second atom reference would outlive the one release that is due, so a button held already
// keeps its atom and only its registration is tried again (it may have failed). A registration
// in force stays so when the system refuses it a second time.
void HotKeySet::Register(Button button) {
  const std::size_t index = IndexOf(button);
  if (!held_[index]) {
    ids_[index] = registry_.AddAtom(kHotKeys[index].atomName);
    held_[index] = true;
  }
  const bool registered = registry_.RegisterHotKey(ids_[index], kHotKeys[index].vk);
  registered_[index] = registered || registered_[index];
}

// The registration ends before its atom is given back: the atom names it.
void HotKeySet::Release(Button button) {
  const std::size_t index = IndexOf(button);
  if (!held_[index]) return;
  registry_.UnregisterHotKey(ids_[index]);
  registry_.DeleteAtom(ids_[index]);
  held_[index] = false;
  registered_[index] = false;
}

bool HotKeySet::AnyMissing() const {
  for (const Button button : kButtons) {
    if (Missing(button)) return true;
  }
  return false;
}

ButtonSet HotKeySet::ButtonsOf(std::uint32_t hotKeyId) const {
  ButtonSet buttons;
  for (const Button button : kButtons) {
    if (hotKeyId == std::uint32_t{ids_[IndexOf(button)]}) buttons.Add(button);
  }
  return buttons;
}

// A registration of the same identifier again: the button keeps its one atom reference.
void HotKeySet::RegisterMissing() {
  for (const Button button : kButtons) {
    if (Missing(button)) Register(button);
  }
}

void HotKeySet::SetHotKeys(HotKeySetOp op) {
  switch (op) {
    case HotKeySetOp::RegisterAll:
      for (const Button button : kButtons) Register(button);
      break;
    case HotKeySetOp::ReleaseAll:
      for (const Button button : kButtons) Release(button);
      break;
    case HotKeySetOp::RegisterVolumeKeys:
      Register(Button::VolumeDown);
      Register(Button::VolumeUp);
      break;
    case HotKeySetOp::ReleaseVolumeKeys:
      Release(Button::VolumeDown);
      Release(Button::VolumeUp);
      break;
  }
}

}  // namespace nubric
