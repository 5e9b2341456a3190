// What the hot-key set needs of the system: the global atoms that name its hot keys, and bare
// keys registered as system-wide hot keys of the main window.
#pragma once

#include <cstdint>

namespace nubric {

class HotKeyRegistry {
 public:
  // One more reference to the global atom of a name (GlobalAddAtomA); 0 on failure. Different
  // names held at the same time get different atoms; a name keeps its atom for as long as any
  // reference to it is held, by any program.
  virtual std::uint16_t AddAtom(const char* name) = 0;
  // Gives one reference back; the atom goes away with its last reference.
  virtual void DeleteAtom(std::uint16_t atom) = 0;
  // From then on a press of vk with no modifier comes to the main window as WM_HOTKEY with id,
  // whichever program has the focus; false when refused (another program holds the key).
  virtual bool RegisterHotKey(std::uint16_t id, std::uint32_t vk) = 0;
  // The key reaches the foreground program and the system as usual again.
  virtual void UnregisterHotKey(std::uint16_t id) = 0;

 protected:
  ~HotKeyRegistry() = default;
};

}  // namespace nubric
