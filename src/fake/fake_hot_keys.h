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
#include "remap/button.h"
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
  // The id the button's key was last registered under, as the WM_HOTKEY of its press carries it;
  // 0 before its first registration.
  std::uint16_t IdOf(Button button) const;
  bool HasRegistered(std::uint32_t vk) const;

  // --- HotKeyRegistry ---
  std::uint16_t AddAtom(const char* name) override;
  void DeleteAtom(std::uint16_t atom) override;
  bool RegisterHotKey(std::uint16_t id, std::uint32_t vk) override;
  void UnregisterHotKey(std::uint16_t id) override;

 private:
  CallLog& log_;
  std::uint16_t nextAtom_ = 0xC000;
  std::map<std::uint32_t, std::uint16_t> lastIdOfKey_;
};

}  // namespace nubric
