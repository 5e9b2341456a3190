#include "remap/key_table.h"

#include <utility>

#include "text/ascii_case.h"

namespace nubric {
namespace {

constexpr KeyAction kDown{"{DOWN}", 1};
constexpr KeyAction kUp{"{UP}", 1};
constexpr KeyAction kShiftRight{"+{RIGHT}", 1};

// By mode, then by button: volume down, volume up, mute, key 255.
constexpr std::array<std::array<KeyAction, 4>, 3> kBuiltIn = {{
    {{kDown, kUp, {"{DOWN}", 5}, {"{BS}", 1}}},  // default
    {{kDown, kUp, kShiftRight, {"^c", 1}}},      // -A: Ctrl+C
    {{kDown, kUp, kShiftRight, {"{CTRL}", 1}}},  // -B: a tap of Ctrl
}};

}  // namespace

const KeyAction& KeyTable::BuiltInAction(RemapMode mode, Button button) {
  // The mode's number is the row index, so the rows must keep the order of RemapMode.
  return kBuiltIn[static_cast<std::size_t>(mode)][IndexOf(button)];
}

const KeyEntry* KeyTable::EntryInForce(RemapMode mode, Button button, int program) const {
  if (program != kNoProgram) {
    const KeyEntry& own = Entry({mode, button, program});
    if (own.line != 0) return &own;
  }
  const KeyEntry& modes = Entry({mode, button});
  return modes.line != 0 ? &modes : nullptr;
}

// The user's key string is sent once, whatever the built-in action of the button sends.
KeyAction KeyTable::Action(RemapMode mode, Button button, int program) const {
  const KeyEntry* entry = EntryInForce(mode, button, program);
  // The pointer leads into the entry's own text: use it before the entry is set again or the table
  // replaced.
  return entry != nullptr ? KeyAction{entry->keys.CStr(), 1} : BuiltInAction(mode, button);
}

template <typename Table>
auto& KeyTable::Slot(Table& table, const EntryName& name) {
  auto& section = name.program == kNoProgram
                      ? table.modes_[static_cast<std::size_t>(name.mode)]
                      : table.programs_[static_cast<std::size_t>(name.program)].entries;
  return section[IndexOf(name.button)];
}

const KeyEntry& KeyTable::Entry(const EntryName& name) const { return Slot(*this, name); }

bool KeyTable::SetEntry(const EntryName& name, std::string_view keys, std::uint32_t line,
                        std::string_view lineText) {
  KeyEntry& entry = Slot(*this, name);
  entry.keys.Clear();
  entry.lineText.Clear();
  entry.line = line;
  if (entry.keys.Append(keys) && entry.lineText.Append(lineText)) return true;
  // Either text may be cut short here, so the slot is marked empty and lookups fall through to the
  // next section.
  entry.line = 0;
  failed_ = true;
  return false;
}

void KeyTable::RemoveEntry(const EntryName& name) { Slot(*this, name).line = 0; }

int KeyTable::FindProgram(std::string_view fileName) const {
  for (std::size_t i = 0; i < programCount_; ++i) {
    if (EqualIgnoringAsciiCase(programs_[i].name.View(), fileName)) return static_cast<int>(i);
  }
  return kNoProgram;
}

int KeyTable::AddProgram(std::string_view fileName) {
  if (programCount_ == programs_.size()) return kNoProgram;
  Program& program = programs_[programCount_];
  program.name.Clear();
  if (!program.name.Append(fileName)) {
    failed_ = true;
    return kNoProgram;
  }
  // The slot may still hold entries of a program that was there before Clear.
  for (KeyEntry& entry : program.entries) entry.line = 0;
  return static_cast<int>(programCount_++);
}

bool KeyTable::AnyProgramEntry(Button button) const {
  for (std::size_t i = 0; i < programCount_; ++i) {
    if (programs_[i].entries[IndexOf(button)].line != 0) return true;
  }
  return false;
}

// The programs past the count are never read: AddProgram makes each one anew.
void KeyTable::Clear() {
  for (Entries& entries : modes_) {
    for (KeyEntry& entry : entries) entry.line = 0;
  }
  programCount_ = 0;
  ++version_;
}

void KeyTable::Replace(KeyTable&& other) {
  modes_ = std::move(other.modes_);
  programs_ = std::move(other.programs_);
  programCount_ = other.programCount_;
  failed_ = other.failed_;
  // The table's own counter moves on instead of taking the other's: at version 3, replaced by a
  // fresh table at 0, it becomes 4, which no earlier lookup has seen.
  ++version_;
}

}  // namespace nubric
