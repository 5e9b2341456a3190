// The key strings that a press of each button sends: the built-in ones by mode, and those of the
// user's key map, by mode and by the program in front, each with the line that gave it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "remap/button.h"
#include "remap/key_action.h"
#include "text/growable_buffer.h"

namespace nubric {

// The mode the options choose, under the numbers it has always had.
enum class RemapMode : std::int32_t { Default = 0, OptionA = 1, OptionB = 2 };

inline constexpr std::array<RemapMode, 3> kRemapModes = {RemapMode::Default, RemapMode::OptionA,
                                                         RemapMode::OptionB};

// The programs a key map may name (sections "[name.exe]"), and a program index for none.
inline constexpr std::size_t kMaxPrograms = 32;
inline constexpr int kNoProgram = -1;

// A button of a section of the key map: of the mode's, or, when program is not kNoProgram, of
// that program's (an index of KeyTable::ProgramName; the mode is then of no account).
struct EntryName {
  RemapMode mode;
  Button button;
  int program = kNoProgram;
};

// A key string the key map gives a button, with its line for the messages.
struct KeyEntry {
  Text keys;               // in the ANSI code page, as the sender reads it
  std::uint32_t line = 0;  // 0: the section gives the button nothing
  Text lineText;           // the whole line as messages show it (UTF-8)
};

// The table the dispatcher reads at every press. Without entries every button sends its built-in
// key string; the key map's reader fills a table of its own, which then replaces the one in use
// whole. A button of the program in front sends the program's entry, else the mode's, else its
// built-in key string.
class KeyTable {
 public:
  static const KeyAction& BuiltInAction(RemapMode mode, Button button);

  // The entry that a press of the button sends in the program (an index of FindProgram, or
  // kNoProgram); nullptr: the built-in key string.
  const KeyEntry* EntryInForce(RemapMode mode, Button button, int program = kNoProgram) const;
  // What that press sends: the entry's key string once, or the built-in action.
  KeyAction Action(RemapMode mode, Button button, int program = kNoProgram) const;

  // One section's entry for the button; line 0 when it has none.
  const KeyEntry& Entry(const EntryName& name) const;
  // Gives the section's button its key string; false when memory ran out (Failed() then too).
  bool SetEntry(const EntryName& name, std::string_view keys, std::uint32_t line,
                std::string_view lineText);
  // The button of the section falls back on what the table gives without its entry.
  void RemoveEntry(const EntryName& name);

  // The programs in the order they were added, by their whole file names (UTF-8).
  std::size_t ProgramCount() const { return programCount_; }
  std::string_view ProgramName(int program) const {
    return programs_[static_cast<std::size_t>(program)].name.View();
  }
  // The program of that file name, the ASCII letters in any case; kNoProgram for none.
  int FindProgram(std::string_view fileName) const;
  // A new program, without entries; kNoProgram when there is no room (or no memory: Failed()).
  int AddProgram(std::string_view fileName);
  // Whether any program has its own entry for the button.
  bool AnyProgramEntry(Button button) const;

  // Memory ran out while the table was filled: it lacks what it was given since.
  bool Failed() const { return failed_; }

  // Takes the other table's entries and programs in place of its own; Version() changes.
  void Replace(KeyTable&& other);
  // No entries and no programs any more; Version() changes.
  void Clear();
  // Changes with every Replace and Clear: a program found in the table before may be another one
  // now.
  std::uint32_t Version() const { return version_; }

 private:
  using Entries = std::array<KeyEntry, kButtons.size()>;
  struct Program {
    Text name;
    Entries entries;
  };
  // The entry of the name, of a const table or not.
  template <typename Table>
  static auto& Slot(Table& table, const EntryName& name);

  std::array<Entries, kRemapModes.size()> modes_;
  std::array<Program, kMaxPrograms> programs_;
  std::size_t programCount_ = 0;
  bool failed_ = false;
  std::uint32_t version_ = 0;
};

}  // namespace nubric
