// The key settings window's model: the sections of the key map the window shows (the mode NUBRIC
// runs in and each program that has a section), the choice of each button in each, what a press
// sends, and the entries handed to the key map file at a save. The file is read with the key
// map's own reader and own keys are checked with its own check.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "keymap/ansi_code_page.h"
#include "keymap/files.h"
#include "keymap/user_key_map.h"
#include "keystring/keyboard.h"
#include "language/texts.h"
#include "remap/key_table.h"
#include "settings/key_map_save.h"
#include "settings/offered_keys.h"
#include "settings/open_programs.h"
#include "text/growable_buffer.h"

namespace nubric::settings {

// A button's list in the window, by index: the built-in keys (a program's: the mode's), the
// offered keys, nothing, own keys.
inline constexpr std::size_t kChoiceBuiltIn = 0;
inline constexpr std::size_t kChoiceNothing = kOfferedKeyCount + 1;
inline constexpr std::size_t kChoiceOwn = kOfferedKeyCount + 2;
inline constexpr std::size_t kChoiceCount = kOfferedKeyCount + 3;

// The platform the model needs.
struct SettingsPlatform {
  Files& files;
  const keymap::AnsiCodePage& codePage;
  KeyboardLayout& layout;
  OpenPrograms& programs;
  KeyMapSave& save;
};

class KeySettings {
 public:
  // Reads the key map file in force.
  KeySettings(const SettingsPlatform& platform, const Texts& texts, RemapMode mode);
  KeySettings(const KeySettings&) = delete;
  KeySettings& operator=(const KeySettings&) = delete;

  // The sections shown, the mode's first; the one whose buttons are shown.
  std::size_t SectionCount() const;
  Text SectionLabel(std::size_t shown) const;
  std::size_t Selected() const { return selected_; }
  void Select(std::size_t shown);
  bool SelectedIsProgram() const { return selected_ != 0; }

  // The programs with a window open now, each once, without those that have a section.
  Text ProgramsToAdd();
  // A section for the program, selected (one it has already is selected); false for a name that
  // is no program's file name or with no room for another.
  bool AddProgram(std::string_view fileName);
  // The selected program's section goes at the next save; the mode's is selected.
  void RemoveSelected();

  // The selected section's buttons.
  std::size_t Choice(Button button) const;
  // Own keys chosen anew start from what the button sends.
  void Choose(Button button, std::size_t choice);
  std::string_view OwnKeys(Button button) const;
  void SetOwnKeys(Button button, std::string_view utf8);
  // The list's item: the offered keys' names and the texts of the others.
  const char* ChoiceText(std::size_t choice) const;
  // What a press sends in words, or why the own keys are refused; empty for refused is false.
  Text Shown(Button button, bool& refused) const;

  // No section's own keys are refused.
  bool CanSave() const;
  // Hands every entry that differs from the file to the save, and reads the file anew when it is
  // written; the section selected stays selected.
  SaveResult Save(bool overwrite);

 private:
  struct Pick {
    std::size_t choice = kChoiceBuiltIn;
    Text own;
  };
  struct Section {
    Text program;  // "" for the mode's
    bool shown = false;
    std::array<bool, kButtons.size()> inFile{};
    std::array<Text, kButtons.size()> fileKeys;  // UTF-8, as the file gives them
    std::array<Pick, kButtons.size()> picks;
  };

  void Read();
  Section& SelectedSection() { return sections_[ShownToIndex(selected_)]; }
  const Section& SelectedSection() const { return sections_[ShownToIndex(selected_)]; }
  std::size_t ShownToIndex(std::size_t shown) const;
  std::size_t FindSection(std::string_view program) const;
  // The key string a press of the button sends in the selected section ("" for nothing), and how
  // many times.
  std::string_view Sent(Button button, std::int32_t& sends) const;
  // The refusal of own keys, "" when they pass the key map's check.
  Text Refusal(std::string_view ownKeys) const;

  SettingsPlatform platform_;
  const Texts& texts_;
  RemapMode mode_;
  keymap::KeyMapFile file_;
  std::array<Section, kMaxPrograms + 1> sections_;
  std::size_t sectionCount_ = 0;
  std::size_t fileSectionCount_ = 0;  // the first ones, the mode's and the file's programs'
  std::size_t selected_ = 0;
};

// What the window tells of a save that failed: that the file stays as it was, and why.
Text SaveFailureMessage(SaveResult result, const Texts& texts);

}  // namespace nubric::settings
