#include "remap/hot_key_set.h"

#include <array>

#include "shell/main_unit.h"

namespace nubric {
namespace {

constexpr std::uint32_t kModAlt = 0x0001;
constexpr std::uint32_t kModControl = 0x0002;
constexpr std::uint32_t kModShift = 0x0004;

struct HotKey {
  const char* atomName;
  std::uint16_t vk;
  std::uint16_t* id;
};

const std::array<HotKey, 4> kHotKeys = {{
    {"NUBRIC1", 0xAE, &HotKeyId1},  // volume down
    {"NUBRIC2", 0xAF, &HotKeyId2},  // volume up
    {"NUBRIC3", 0xAD, &HotKeyId3},  // volume mute
    {"NUBRIC4", 0xFF, &HotKeyId4},  // the tablet button that reports 255
}};

// Whether the set still holds each key's atom reference and registration. A global atom is
// shared by every process: deleting one that was already given back may take the last
// reference of another program that has since been given the same value.
std::array<bool, 4> held{};

void RegisterHotKeyNumber(std::size_t index) {
  const HotKey& key = kHotKeys[index];
  // A second atom reference would outlive the one release that is due, so a key held already
  // keeps its atom and only its registration is tried again (it may have failed).
  if (!held[index]) {
    *key.id = AtomForName(key.atomName);
    held[index] = true;
  }
  RegisterKey(*key.id, key.vk, TShiftState{});
}

void ReleaseHotKeyNumber(std::size_t index) {
  if (!held[index]) return;
  ReleaseKey(*kHotKeys[index].id);
  held[index] = false;
}

}  // namespace

std::uint16_t AtomForName(const char* name) { return Os().GlobalAddAtomA(name); }

void RegisterKey(std::uint16_t id, std::uint16_t vk, TShiftState shift) {
  std::uint32_t modifiers = 0;
  if (shift & ssCtrl) modifiers |= kModControl;
  if (shift & ssShift) modifiers |= kModShift;
  if (shift & ssAlt) modifiers |= kModAlt;
  Os().RegisterHotKey(Os().FormHandle(FormId::Form1), std::int32_t{id}, modifiers,
                      std::uint32_t{vk});
}

void ReleaseKey(std::uint16_t id) {
  Os().UnregisterHotKey(Os().FormHandle(FormId::Form1), std::int32_t{id});
  Os().GlobalDeleteAtom(id);
}

void SetHotKeys(std::int32_t code) {
  switch (code) {
    case 1:
      for (std::size_t i = 0; i < kHotKeys.size(); ++i) RegisterHotKeyNumber(i);
      break;
    case 2:
      for (std::size_t i = 0; i < kHotKeys.size(); ++i) ReleaseHotKeyNumber(i);
      break;
    case 11:
      RegisterHotKeyNumber(0);
      RegisterHotKeyNumber(1);
      break;
    case 12:
      ReleaseHotKeyNumber(0);
      ReleaseHotKeyNumber(1);
      break;
    default: break;
  }
}

void ResetHotKeySet() { held.fill(false); }

}  // namespace nubric
