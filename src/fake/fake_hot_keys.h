// A recording fake of the hot keys: the system's table of global atoms, with their references,
// and the hot keys registered on the main window. Its calls go into the log it is given.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "fake/call_log.h"
#include "remap/hot_key_ids.h"
#include "remap/hot_key_registry.h"

namespace nubric {

class FakeHotKeys final : public HotKeyRegistry {
 public:
  explicit FakeHotKeys(CallLog& log) : log_(log) {}

  // --- settings a test may change ---
  std::set<std::uint32_t> heldElsewhere;  // virtual-key codes another program holds
  bool atomsFail = false;

  // --- state a test may inspect ---
  struct Atom {
    std::string name;
    int references;
  };
  std::map<std::uint16_t, Atom> atoms;                   // the global atom table
  std::map<std::uint16_t, std::uint32_t> registrations;  // virtual-key codes by id
  int deleteAtomOfUnknown = 0;  // DeleteAtom of an atom that had no reference left
  int AtomReferences(std::string_view name) const;
  // The buttons a WM_HOTKEY with this id is for, as the main window tells them.
  ButtonSet ButtonsOf(std::uint32_t id) const { return ids_.ButtonsOf(id); }
  // The id the button was last registered under; 0 before its first registration.
  std::uint16_t IdOf(Button button) const { return idOf_[IndexOf(button)]; }
  bool HasRegistered(std::uint32_t vk) const;

  // --- HotKeyRegistry ---
  std::uint16_t AddAtom(const char* name) override;
  void DeleteAtom(std::uint16_t atom) override;
  bool RegisterHotKey(Button button, std::uint16_t id, std::uint32_t vk) override;
  void UnregisterHotKey(std::uint16_t id) override;

 private:
  CallLog& log_;
  std::uint16_t nextAtom_ = 0xC000;
  HotKeyIds ids_;
  std::array<std::uint16_t, 4> idOf_{};
};

}  // namespace nubric
