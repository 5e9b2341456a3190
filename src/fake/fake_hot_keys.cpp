/*
 * Atoms and registrations are separate tables: registering an id does not check that it is a live
 * atom, and deleting an atom leaves its registration in place. Each change is logged, whether or
 * not it succeeds.
 */
#include "fake/fake_hot_keys.h"

#include "keystring/virtual_keys.h"

namespace nubric {

int FakeHotKeys::AtomReferences(std::string_view name) const {
  for (const auto& [atom, entry] : atoms) {
    if (entry.name == name) return entry.references;
  }
  return 0;
}

bool FakeHotKeys::HasRegistered(std::uint32_t vk) const {
  for (const auto& [id, registeredVk] : registrations) {
    if (registeredVk == vk) return true;
  }
  return false;
}

std::uint16_t FakeHotKeys::IdOf(Button button) const {
  // Indexed by IndexOf(button), so the keys must stay in the order of those indexes.
  constexpr std::uint32_t kKeys[] = {vkey::kVolumeDown, vkey::kVolumeUp, vkey::kVolumeMute,
                                     vkey::kTabletButton255};
  const auto it = lastIdOfKey_.find(kKeys[IndexOf(button)]);
  return it == lastIdOfKey_.end() ? 0 : it->second;
}

std::uint16_t FakeHotKeys::AddAtom(const char* name) {
  std::uint16_t atom = 0;
  if (!atomsFail) {
    for (auto& [existing, entry] : atoms) {
      if (entry.name == name) atom = existing;
    }
    if (atom != 0) {
      ++atoms[atom].references;
    } else {
      // Numbers count upwards and are not reused, so a name deleted and added again gets a new
      // atom.
      atom = nextAtom_++;
      atoms[atom] = {name, 1};
    }
  }
  log_.Record(std::string("addatom ") + name + " " + std::to_string(atom));
  return atom;
}

void FakeHotKeys::DeleteAtom(std::uint16_t atom) {
  log_.Record("deleteatom " + std::to_string(atom));
  auto it = atoms.find(atom);
  if (it == atoms.end()) {
    ++deleteAtomOfUnknown;
    return;
  }
  // A name added twice needs two deletes before its atom goes.
  if (--it->second.references == 0) atoms.erase(it);
}

// Refused, as by the system, for a key another program holds, an id in use or a key registered
// already.
bool FakeHotKeys::RegisterHotKey(std::uint16_t id, std::uint32_t vk) {
  // Noted before the refusals below, so IdOf also gives the id of a refused attempt.
  lastIdOfKey_[vk] = id;
  log_.Record("register " + std::to_string(id) + " " + std::to_string(vk));
  if (heldElsewhere.count(vk) || registrations.count(id)) return false;
  for (const auto& [otherId, otherVk] : registrations) {
    if (otherVk == vk) return false;
  }
  registrations[id] = vk;
  return true;
}

void FakeHotKeys::UnregisterHotKey(std::uint16_t id) {
  log_.Record("unregister " + std::to_string(id));
  // lastIdOfKey_ keeps its entry, so IdOf still answers after this.
  registrations.erase(id);
}

}  // namespace nubric
