#include "settings/key_settings.h"

#include <utility>

#include "keymap/key_map.h"
#include "keymap/key_map_parser.h"
#include "keymap/key_map_start_check.h"
#include "keymap/shown_text.h"
#include "text/ascii_case.h"
#include "text/text_slice.h"

namespace nubric::settings {
namespace {

static_assert(std::tuple_size_v<decltype(Texts::saveFailures)> ==
              static_cast<std::size_t>(SaveResult::TooLarge) -
                  static_cast<std::size_t>(SaveResult::NotRead) + 1);

// Own keys of the longest the key map takes, each byte a character of three UTF-8 bytes at most.
constexpr std::size_t kMaxOwnKeysCharacters = keymap::kMaxKeyStringBytes;

}  // namespace

KeySettings::KeySettings(const SettingsPlatform& platform, const Texts& texts, RemapMode mode)
    : platform_(platform), texts_(texts), mode_(mode) {
  Read();
}

// The mode's section and the file's programs, each button as the file leaves it. A file that
// cannot be read gives no entries, and is not saved: its own entries would be lost.
void KeySettings::Read() {
  file_ = keymap::FindKeyMapFile(platform_.files);
  const keymap::KeyMapReading reading = keymap::ReadKeyMap(file_.bytes.View(), platform_.codePage);
  const KeyTable& table = reading.table;
  sectionCount_ = 1 + table.ProgramCount();
  fileSectionCount_ = sectionCount_;
  for (std::size_t index = 0; index < sectionCount_; ++index) {
    Section& section = sections_[index];
    const int program = static_cast<int>(index) - 1;
    section.program.Clear();
    if (program != kNoProgram) section.program.Append(table.ProgramName(program));
    section.shown = true;
    for (const Button button : kButtons) {
      const std::size_t b = IndexOf(button);
      const KeyEntry& entry = table.Entry({mode_, button, program});
      std::size_t units;
      const keymap::FileNameText keys =
          keymap::ToUtf8(entry.keys.View(), keymap::TextForm::Ansi, platform_.codePage,
                         kMaxOwnKeysCharacters, units);
      section.inFile[b] = entry.line != 0;
      section.fileKeys[b].Clear();
      section.fileKeys[b].Append(keys.View());
      Pick& pick = section.picks[b];
      pick.own.Clear();
      const std::size_t offered = FindOfferedKeys(keys.View());
      if (!section.inFile[b]) {
        pick.choice = kChoiceBuiltIn;
      } else if (keys.Empty()) {
        pick.choice = kChoiceNothing;
      } else if (offered != kOfferedKeyCount) {
        pick.choice = offered + 1;
      } else {
        pick.choice = kChoiceOwn;
        pick.own.Append(keys.View());
      }
    }
  }
  selected_ = 0;
}

std::size_t KeySettings::SectionCount() const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < sectionCount_; ++i) count += sections_[i].shown ? 1 : 0;
  return count;
}

std::size_t KeySettings::ShownToIndex(std::size_t shown) const {
  std::size_t index = 0;
  for (;; ++index) {
    if (sections_[index].shown && shown-- == 0) return index;
  }
}

// The mode's line of the tooltip, without the line break before it.
Text KeySettings::SectionLabel(std::size_t shown) const {
  const Section& section = sections_[ShownToIndex(shown)];
  if (!section.program.Empty()) return Text(section.program.View());
  return Text(Slice(texts_.modes[static_cast<std::size_t>(mode_)], 1));
}

void KeySettings::Select(std::size_t shown) {
  if (shown < SectionCount()) selected_ = shown;
}

std::size_t KeySettings::FindSection(std::string_view program) const {
  for (std::size_t index = 1; index < sectionCount_; ++index) {
    if (EqualIgnoringAsciiCase(sections_[index].program.View(), program)) return index;
  }
  return 0;
}

Text KeySettings::ProgramsToAdd() {
  const Text open = platform_.programs.ProgramsWithWindows();
  Text names;
  std::string_view rest = open.View();
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view name = Slice(rest, 0, end);
    rest = end == std::string_view::npos ? std::string_view() : Slice(rest, end + 1);
    const std::size_t index = FindSection(name);
    bool listed = index != 0 && sections_[index].shown;
    for (std::string_view before = names.View(); !listed && !before.empty();) {
      const std::size_t cut = before.find('\n');
      listed = EqualIgnoringAsciiCase(Slice(before, 0, cut), name);
      before = Slice(before, cut + 1);
    }
    if (listed || !keymap::IsProgramName(name)) continue;
    names.Append(name);
    names.Append('\n');
  }
  return names;
}

// A program removed before and added again takes up its section as the file has it.
bool KeySettings::AddProgram(std::string_view fileName) {
  if (!keymap::IsProgramName(fileName) || fileName.size() > keymap::kMaxFileNameUnits * 3) {
    return false;
  }
  std::size_t index = FindSection(fileName);
  if (index == 0) {
    if (sectionCount_ == sections_.size()) return false;
    // A program the file has no section of yet has nothing in it.
    index = sectionCount_++;
    Section& section = sections_[index];
    section.program.Clear();
    section.program.Append(fileName);
    section.inFile = {};
    for (Pick& pick : section.picks) {
      pick.choice = kChoiceBuiltIn;
      pick.own.Clear();
    }
  }
  sections_[index].shown = true;
  selected_ = 0;
  for (std::size_t i = 1; i <= index; ++i) selected_ += sections_[i].shown ? 1 : 0;
  return true;
}

void KeySettings::RemoveSelected() {
  if (!SelectedIsProgram()) return;
  Section& section = SelectedSection();
  section.shown = false;
  for (Pick& pick : section.picks) pick.choice = kChoiceBuiltIn;
  selected_ = 0;
}

std::size_t KeySettings::Choice(Button button) const {
  return SelectedSection().picks[IndexOf(button)].choice;
}

// Own keys start from what the button sends at that moment, to be changed rather than typed anew.
void KeySettings::Choose(Button button, std::size_t choice) {
  if (choice >= kChoiceCount) return;
  Pick& pick = SelectedSection().picks[IndexOf(button)];
  if (choice == kChoiceOwn && pick.choice != kChoiceOwn && pick.own.Empty()) {
    std::int32_t sends = 1;
    const std::string_view keys = Sent(button, sends);
    AppendRepeatedKeys(pick.own, keys, sends);
  }
  pick.choice = choice;
}

std::string_view KeySettings::OwnKeys(Button button) const {
  return SelectedSection().picks[IndexOf(button)].own.View();
}

void KeySettings::SetOwnKeys(Button button, std::string_view utf8) {
  Text& own = SelectedSection().picks[IndexOf(button)].own;
  own.Clear();
  own.Append(utf8);
}

const char* KeySettings::ChoiceText(std::size_t choice) const {
  if (choice == kChoiceBuiltIn) return SelectedIsProgram() ? texts_.keysOfMode : texts_.keysBuiltIn;
  if (choice == kChoiceNothing) return texts_.keysNothing;
  if (choice == kChoiceOwn) return texts_.keysOwn;
  return texts_.keyNames[choice - 1];
}

// Own keys are checked as the only entry of a file of their own, so that the reason is the one
// the key map's check gives for them in any section.
Text KeySettings::Refusal(std::string_view ownKeys) const {
  Text file("\xEF\xBB\xBF[Default]\nVolumeDown = ");
  file.Append(ownKeys);
  file.Append('\n');
  const keymap::KeyMapReading reading =
      keymap::CheckKeyMap(file.View(), platform_.codePage, platform_.layout, RemapMode::Default);
  if (reading.problems.Empty()) return Text();
  return keymap::ProblemReason(reading.problems.Kept()[0], texts_);
}

// A program's button without an entry sends what the mode's section gives it.
std::string_view KeySettings::Sent(Button button, std::int32_t& sends) const {
  const Pick& pick = SelectedSection().picks[IndexOf(button)];
  const Pick& mode = sections_[0].picks[IndexOf(button)];
  const Pick& used = pick.choice == kChoiceBuiltIn && SelectedIsProgram() ? mode : pick;
  sends = 1;
  if (used.choice == kChoiceBuiltIn) {
    const KeyAction& action = KeyTable::BuiltInAction(mode_, button);
    sends = action.sends;
    return action.keys;
  }
  if (used.choice == kChoiceNothing) return {};
  if (used.choice == kChoiceOwn) return used.own.View();
  return kNamedKeys[used.choice - 1];
}

Text KeySettings::Shown(Button button, bool& refused) const {
  const Pick& pick = SelectedSection().picks[IndexOf(button)];
  refused = false;
  if (pick.choice == kChoiceOwn) {
    Text refusal = Refusal(pick.own.View());
    if (!refusal.Empty()) {
      refused = true;
      return refusal;
    }
  }
  std::int32_t sends = 1;
  const std::string_view keys = Sent(button, sends);
  if (keys.empty()) return Text(texts_.sendsNothing);
  Text shown(texts_.sendsBefore);
  shown.Append(NameOfKeys(keys, sends, texts_).View());
  shown.Append(texts_.sendsAfter);
  return shown;
}

bool KeySettings::CanSave() const {
  for (std::size_t index = 0; index < sectionCount_; ++index) {
    for (const Pick& pick : sections_[index].picks) {
      if (pick.choice == kChoiceOwn && !Refusal(pick.own.View()).Empty()) return false;
    }
  }
  return true;
}

// A program read from the file and removed goes with its section; one added has a section even
// before it has an entry. Read anew, the file's sections are all shown, in its order.
SaveResult KeySettings::Save(bool overwrite) {
  std::array<keymap::KeyMapChange, (kMaxPrograms + 1) * (kButtons.size() + 1)> changes;
  std::size_t count = 0;
  for (std::size_t index = 0; index < sectionCount_; ++index) {
    const Section& section = sections_[index];
    const std::string_view program = section.program.View();
    if (index >= fileSectionCount_ || !section.shown) {
      if (index < fileSectionCount_ || section.shown) {
        changes[count++] = {.kind = section.shown ? keymap::ChangeKind::AddProgram
                                                  : keymap::ChangeKind::RemoveProgram,
                            .program = program};
      }
      if (!section.shown) continue;
    }
    for (const Button button : kButtons) {
      const std::size_t b = IndexOf(button);
      const Pick& pick = section.picks[b];
      keymap::KeyMapChange change{
          .program = program, .mode = mode_, .button = button, .choice = keymap::KeyChoice::Keys};
      if (pick.choice == kChoiceBuiltIn) change.choice = keymap::KeyChoice::BuiltIn;
      if (pick.choice == kChoiceNothing) change.choice = keymap::KeyChoice::Nothing;
      if (pick.choice == kChoiceOwn) change.keys = pick.own.View();
      if (pick.choice > kChoiceBuiltIn && pick.choice < kChoiceNothing) {
        change.keys = kNamedKeys[pick.choice - 1];
      }
      // An offered key the file writes in another case ("{pgdn}") stays as written.
      const std::string_view fileKeys = section.fileKeys[b].View();
      const bool same = change.choice == keymap::KeyChoice::BuiltIn
                            ? !section.inFile[b]
                            : section.inFile[b] && (change.keys == fileKeys ||
                                                    (pick.choice < kChoiceNothing &&
                                                     FindOfferedKeys(fileKeys) + 1 == pick.choice));
      if (!same) changes[count++] = change;
    }
  }
  if (count == 0) return SaveResult::Saved;
  if (file_.status != FileStatus::Read && file_.status != FileStatus::Missing) {
    return SaveResult::NotRead;
  }
  const SaveResult result = platform_.save.Save(file_, {changes.data(), count}, overwrite);
  if (result != SaveResult::Saved) return result;
  // The section shown stays shown: read anew, every section is in the file.
  const Text shown(SelectedSection().program.View());
  Read();
  if (!shown.Empty()) selected_ = FindSection(shown.View());
  return result;
}

Text SaveFailureMessage(SaveResult result, const Texts& texts) {
  Text message(texts.saveFailed);
  const std::size_t reason =
      static_cast<std::size_t>(result) - static_cast<std::size_t>(SaveResult::NotRead);
  if (reason < texts.saveFailures.size()) {
    message.Append("\n\n");
    message.Append(texts.saveFailures[reason]);
  }
  return message;
}

}  // namespace nubric::settings
