/*
 * Translates between the names in a key map file and the modes and buttons they stand for, and
 * keeps a bounded list of problems sorted by line. The name tables run parallel to kRemapModes and
 * kButtons, so one position serves the lookup in both directions.
 */
#include "keymap/key_map.h"

#include "text/ascii_case.h"

namespace nubric::keymap {
namespace {

// The order must follow the enum values as well as kRemapModes: the compiler does not notice two
// swapped names.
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
  // Strictly longer, so ".exe" alone names no program; it also keeps the subtraction below from
  // wrapping.
  return sectionName.size() > kProgramSuffix.size() &&
         EqualIgnoringAsciiCase(sectionName.substr(sectionName.size() - kProgramSuffix.size()),
                                kProgramSuffix);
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
