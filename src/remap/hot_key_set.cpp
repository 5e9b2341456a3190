#include "remap/hot_key_set.h"

namespace nubric {
namespace {

constexpr std::uint32_t kModAlt = 0x0001;
constexpr std::uint32_t kModControl = 0x0002;
constexpr std::uint32_t kModShift = 0x0004;

struct HotKey {
  const char* atomName;
  std::uint16_t vk;
};

constexpr std::array<HotKey, 4> kHotKeys = {{
    {"NUBRIC1", 0xAE},  // volume down
    {"NUBRIC2", 0xAF},  // volume up
    {"NUBRIC3", 0xAD},  // volume mute
    {"NUBRIC4", 0xFF},  // the tablet button that reports 255
}};

}  // namespace

HotKeySet::HotKeySet(HotKeyRegistry& registry, MainForm& mainForm)
    : registry_(registry), mainForm_(mainForm) {}

std::uint16_t HotKeySet::AtomForName(const char* name) { return registry_.AddGlobalAtom(name); }

bool HotKeySet::RegisterKey(std::uint16_t id, std::uint16_t vk, std::uint8_t shift) {
  std::uint32_t modifiers = 0;
  if (shift & kCtrlKey) modifiers |= kModControl;
  if (shift & kShiftKey) modifiers |= kModShift;
  if (shift & kAltKey) modifiers |= kModAlt;
  return registry_.RegisterHotKey(mainForm_.Handle(), std::int32_t{id}, modifiers,
                                  std::uint32_t{vk});
}

void HotKeySet::ReleaseKey(std::uint16_t id) {
  registry_.UnregisterHotKey(mainForm_.Handle(), std::int32_t{id});
  registry_.DeleteGlobalAtom(id);
}

// A second atom reference would outlive the one release that is due, so a button held already
// keeps its atom and only its registration is tried again (it may have failed). A registration
// in force stays so when the system refuses it a second time.
void HotKeySet::Register(Button button) {
  const std::size_t index = IndexOf(button);
  if (!held_[index]) {
    ids_[index] = AtomForName(kHotKeys[index].atomName);
    held_[index] = true;
  }
  const bool registered = RegisterKey(ids_[index], kHotKeys[index].vk, kNoModifierKeys);
  registered_[index] = registered || registered_[index];
}

void HotKeySet::Release(Button button) {
  const std::size_t index = IndexOf(button);
  if (!held_[index]) return;
  ReleaseKey(ids_[index]);
  held_[index] = false;
  registered_[index] = false;
}

bool HotKeySet::AnyMissing() const {
  for (const Button button : kButtons) {
    if (Missing(button)) return true;
  }
  return false;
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
    default: break;
  }
}

}  // namespace nubric
