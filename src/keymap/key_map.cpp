#include "keymap/key_map.h"

#include "text/ascii_case.h"

namespace nubric::keymap {
namespace {

constexpr std::array<std::string_view, kRemapModes.size()> kSectionNames{"Default", "A", "B"};
constexpr std::array<std::string_view, kButtons.size()> kButtonEntryNames{"VolumeDown", "VolumeUp",
                                                                          "Mute", "Button255"};

template <typename Value, std::size_t N>
std::optional<Value> Find(const std::array<std::string_view, N>& names,
                          const std::array<Value, N>& values, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (EqualIgnoringAsciiCase(names[i], name)) return values[i];
  }
  return std::nullopt;
}

// The modes' entries, then the programs'.
std::size_t Index(const EntryName& name) {
  const std::size_t section = name.program == kNoProgram
                                  ? static_cast<std::size_t>(name.mode)
                                  : kRemapModes.size() + static_cast<std::size_t>(name.program);
  return section * kButtons.size() + IndexOf(name.button);
}

constexpr std::string_view kProgramSuffix = ".exe";

}  // namespace

std::string_view SectionName(RemapMode mode) {
  return kSectionNames[static_cast<std::size_t>(mode)];
}
std::string_view ButtonName(Button button) {
  return kButtonEntryNames[static_cast<std::size_t>(button)];
}

std::optional<RemapMode> FindMode(std::string_view sectionName) {
  return Find(kSectionNames, kRemapModes, sectionName);
}
std::optional<Button> FindButton(std::string_view entryName) {
  return Find(kButtonEntryNames, kButtons, entryName);
}
bool IsProgramName(std::string_view sectionName) {
  return sectionName.size() > kProgramSuffix.size() &&
         EqualIgnoringAsciiCase(sectionName.substr(sectionName.size() - kProgramSuffix.size()),
                                kProgramSuffix);
}

const KeyString* KeyMap::Keys(RemapMode mode, Button button) const {
  const auto& entry = Entry(mode, button);
  return entry ? &entry->keys : nullptr;
}

const std::optional<KeyMapEntry>& KeyMap::Entry(RemapMode mode, Button button) const {
  return Entry(EntryName{mode, button});
}

std::optional<KeyMapEntry>& KeyMap::Entry(RemapMode mode, Button button) {
  return Entry(EntryName{mode, button});
}

const std::optional<KeyMapEntry>& KeyMap::Entry(const EntryName& name) const {
  return entries_[Index(name)];
}

std::optional<KeyMapEntry>& KeyMap::Entry(const EntryName& name) { return entries_[Index(name)]; }

int KeyMap::Program(const FileNameText& name, const ShownText& shown) {
  for (std::size_t i = 0; i < programCount_; ++i) {
    if (EqualIgnoringAsciiCase(programs_[i].name.View(), name.View())) return static_cast<int>(i);
  }
  if (programCount_ == programs_.size()) return kNoProgram;
  ProgramNames& program = programs_[programCount_];
  program.name = name;
  program.shown = shown;
  return static_cast<int>(programCount_++);
}

void KeyMapProblems::Add(const KeyMapProblem& problem) {
  ++count_;
  std::size_t pos = keptCount_;
  while (pos > 0 && kept_[pos - 1].line > problem.line) --pos;
  if (pos == kept_.size()) return;
  if (keptCount_ < kept_.size()) ++keptCount_;
  for (std::size_t i = keptCount_ - 1; i > pos; --i) kept_[i] = kept_[i - 1];
  kept_[pos] = problem;
}

}  // namespace nubric::keymap
