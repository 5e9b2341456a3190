#include "keymap/key_map_update.h"

#include <array>
#include <utility>

#include "keymap/key_map.h"
#include "keymap/key_map_parser.h"
#include "keymap/key_map_start_check.h"
#include "keymap/key_map_text.h"
#include "keymap/unicode_text.h"
#include "text/ascii_case.h"
#include "text/text_slice.h"

namespace nubric::keymap {
namespace {

constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);

// The sections a plan knows: the modes', the programs of the file by the reader's index, then
// the programs that the changes add, in the order of their first change.
constexpr std::size_t kModeSlots = kRemapModes.size();
constexpr std::size_t kFirstNewProgram = kModeSlots + kMaxPrograms;
constexpr std::size_t kSlots = kFirstNewProgram + kMaxPrograms;

struct Choice {
  bool chosen = false;
  KeyChoice choice = KeyChoice::BuiltIn;
  Text value;  // in the text's form, as the line has it
  Text keys;   // in the ANSI code page, as the reader gives it
  std::size_t change = kNoChange;
};

// The line the reader takes for a button: its key string's place in the text.
struct Present {
  bool has = false;
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
};

struct Slot {
  std::string_view name;       // a program's file name, UTF-8
  Text nameInText;             // the file name in the text's form, for a section at the end
  std::uint32_t lastPart = 0;  // the section line of the last part of the section; 0: none
  bool removeOld = false;      // the file's lines of the section go
  bool appendNew = false;      // a section at the end of the file
  std::size_t addChange = kNoChange;
  std::array<Present, kButtons.size()> present{};
  std::array<Choice, kButtons.size()> buttons{};

  bool InFile() const { return lastPart != 0; }
  bool Kept() const { return InFile() && !removeOld; }
};

std::size_t SlotOf(const EntryName& name) {
  return name.program == kNoProgram ? static_cast<std::size_t>(name.mode)
                                    : kModeSlots + static_cast<std::size_t>(name.program);
}

// Where each section's last part begins and which line the reader takes for each button.
class Survey final : public KeyMapLines {
 public:
  explicit Survey(std::array<Slot, kSlots>& slots) : slots_(slots) {}

  void Line(const KeyMapLine& line) override {
    if (line.kind == KeyMapLineKind::Section && line.inForce) {
      slots_[SlotOf(line.name)].lastPart = line.number;
    } else if (line.kind == KeyMapLineKind::Entry && line.counts) {
      slots_[SlotOf(line.name)].present[IndexOf(line.name.button)] = {true, line.valueBegin,
                                                                      line.valueEnd};
    }
  }

 private:
  std::array<Slot, kSlots>& slots_;
};

// A piece of text in the text's form, and in the ANSI code page when ansi is given (a key
// string: the reader sends only what the code page has; a name in a file in the code page too).
UpdateError Encode(std::string_view utf8, TextForm form, const AnsiCodePage& codePage, Text& inText,
                   Text* ansi) {
  if (!IsValidUtf8(utf8)) return UpdateError::ReadsOtherwise;
  if (form == TextForm::Utf8 && ansi == nullptr) {
    inText.Append(utf8);
    return UpdateError::None;
  }
  Text inCodePage;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Character character = ReadUtf8(utf8, pos);
    const CharacterCode code = codePage.Encode(character.codePoint);
    if (code.size == 0) return UpdateError::NotInCodePage;
    inCodePage.Append(code.View());
    pos += character.length;
  }
  inText.Append(form == TextForm::Ansi ? inCodePage.View() : utf8);
  if (ansi != nullptr) *ansi = std::move(inCodePage);
  return UpdateError::None;
}

struct Plan {
  std::array<Slot, kSlots> slots;
  // The programs' sections at the end, in order: at most one per program of the file and each new
  // one.
  std::array<std::size_t, 2 * kMaxPrograms> appendOrder{};
  std::size_t appended = 0;
  std::size_t newPrograms = 0;
};

class Planner {
 public:
  Planner(Plan& plan, const KeyTable& table, TextForm form, const AnsiCodePage& codePage)
      : plan_(plan), table_(table), form_(form), codePage_(codePage) {}

  UpdateError Apply(const KeyMapChange& change, std::size_t index) {
    std::size_t slot = static_cast<std::size_t>(change.mode);
    if (!change.program.empty()) {
      const UpdateError found = FindProgram(change.program, slot);
      if (found != UpdateError::None) return found;
    } else if (change.kind != ChangeKind::SetButton) {
      return UpdateError::ReadsOtherwise;
    }
    Slot& section = plan_.slots[slot];
    if (change.kind == ChangeKind::RemoveProgram) {
      section.removeOld = section.InFile();
      section.appendNew = false;
      for (Choice& choice : section.buttons) choice.chosen = false;
      return UpdateError::None;
    }
    if (slot >= kModeSlots && !section.Kept() && !section.appendNew) {
      section.appendNew = true;
      section.addChange = index;
      bool listed = false;
      for (std::size_t i = 0; i < plan_.appended; ++i) listed |= plan_.appendOrder[i] == slot;
      if (!listed) plan_.appendOrder[plan_.appended++] = slot;
      if (section.nameInText.Empty()) {
        const UpdateError error =
            Encode(section.name, form_, codePage_, section.nameInText, nullptr);
        if (error != UpdateError::None) return error;
      }
    }
    if (change.kind == ChangeKind::AddProgram) return UpdateError::None;
    Choice& choice = section.buttons[IndexOf(change.button)];
    choice.chosen = true;
    choice.choice = change.choice;
    choice.value.Clear();
    choice.keys.Clear();
    choice.change = index;
    if (change.choice != KeyChoice::Keys) return UpdateError::None;
    return Encode(change.keys, form_, codePage_, choice.value, &choice.keys);
  }

 private:
  UpdateError FindProgram(std::string_view name, std::size_t& slot) {
    const int program = table_.FindProgram(name);
    if (program != kNoProgram) {
      slot = kModeSlots + static_cast<std::size_t>(program);
      return UpdateError::None;
    }
    for (std::size_t i = 0; i < plan_.newPrograms; ++i) {
      if (EqualIgnoringAsciiCase(plan_.slots[kFirstNewProgram + i].name, name)) {
        slot = kFirstNewProgram + i;
        return UpdateError::None;
      }
    }
    if (!IsProgramName(name)) return UpdateError::ReadsOtherwise;
    if (plan_.newPrograms == kMaxPrograms) return UpdateError::TooManyPrograms;
    slot = kFirstNewProgram + plan_.newPrograms++;
    plan_.slots[slot].name = name;
    return UpdateError::None;
  }

  Plan& plan_;
  const KeyTable& table_;
  TextForm form_;
  const AnsiCodePage& codePage_;
};

// A choice that gives a button what the file gives it already changes no line.
void DropUnchanged(std::string_view text, Slot& section) {
  if (!section.Kept()) return;
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    Choice& choice = section.buttons[i];
    const Present& present = section.present[i];
    if (!choice.chosen) continue;
    if (choice.choice == KeyChoice::BuiltIn) {
      choice.chosen = present.has;
    } else {
      const std::string_view value =
          Slice(text, present.valueBegin, present.valueEnd - present.valueBegin);
      choice.chosen = !present.has || value != choice.value.View();
    }
  }
}

// The text again with the plan's changes, line by line as the reader tells them. Blank and
// comment lines wait until the next line of their part is known: a part's new entries go before
// those at its end, and a removed part's are kept unless a line of its own follows them.
class Writer final : public KeyMapLines {
 public:
  Writer(std::string_view text, Plan& plan, std::string_view lineEnd, Text& out)
      : text_(text), plan_(plan), lineEnd_(lineEnd), out_(out) {}

  void Line(const KeyMapLine& line) override {
    if (line.kind == KeyMapLineKind::Section) {
      EndPart(line.begin);
      section_ = line.inForce ? &plan_.slots[SlotOf(line.name)] : nullptr;
      lastPart_ = section_ != nullptr && section_->lastPart == line.number;
      if (!Removed()) Copy(line.begin, line.next);
      return;
    }
    if (line.kind == KeyMapLineKind::Aside) {
      if (waiting_ == kNoPlace) waiting_ = line.begin;
      return;
    }
    if (Removed()) {
      waiting_ = kNoPlace;
      return;
    }
    Copy(waiting_, line.begin);
    waiting_ = kNoPlace;
    if (line.kind == KeyMapLineKind::Entry) {
      const Choice& choice = section_->buttons[IndexOf(line.name.button)];
      if (choice.chosen) {
        if (line.counts && choice.choice != KeyChoice::BuiltIn) ChangeEntry(line, choice);
        return;
      }
    }
    Copy(line.begin, line.next);
  }

  void Finish() {
    EndPart(text_.size());
    for (const RemapMode mode : kRemapModes) {
      const Slot& section = plan_.slots[static_cast<std::size_t>(mode)];
      bool anyEntry = false;
      for (const Choice& choice : section.buttons) {
        anyEntry |= choice.chosen && choice.choice != KeyChoice::BuiltIn;
      }
      if (!section.InFile() && anyEntry) NewSection(SectionName(mode), section);
    }
    for (std::size_t i = 0; i < plan_.appended; ++i) {
      const Slot& section = plan_.slots[plan_.appendOrder[i]];
      if (!section.appendNew) continue;
      NewSection(section.nameInText.View(), section);
    }
  }

 private:
  bool Removed() const { return section_ != nullptr && section_->removeOld; }

  void Copy(std::size_t begin, std::size_t end) {
    if (begin != kNoPlace) out_.Append(Slice(text_, begin, end - begin));
  }

  // A new line follows the text so far: the last line gets a line end if it lacks one.
  void StartLine() {
    if (!out_.Empty() && out_.View().back() != '\n' && out_.View().back() != '\r') {
      out_.Append(lineEnd_);
    }
  }

  void EndPart(std::size_t at) {
    if (lastPart_ && section_->Kept()) {
      for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (!section_->present[i].has) NewEntry(kButtons[i], section_->buttons[i]);
      }
    }
    Copy(waiting_, at);
    waiting_ = kNoPlace;
  }

  void ChangeEntry(const KeyMapLine& line, const Choice& choice) {
    if (choice.value.Empty()) {
      Copy(line.begin, line.assignEnd);
    } else {
      const bool hadKeys = line.valueEnd > line.valueBegin;
      Copy(line.begin, hadKeys ? line.valueBegin : line.assignEnd);
      if (!hadKeys) out_.Append(' ');
      out_.Append(choice.value.View());
    }
    Copy(line.end, line.next);
  }

  void NewEntry(Button button, const Choice& choice) {
    if (!choice.chosen || choice.choice == KeyChoice::BuiltIn) return;
    StartLine();
    out_.Append(ButtonName(button));
    out_.Append(" =");
    if (!choice.value.Empty()) {
      out_.Append(' ');
      out_.Append(choice.value.View());
    }
    out_.Append(lineEnd_);
  }

  void NewSection(std::string_view name, const Slot& section) {
    StartLine();
    out_.Append('[');
    out_.Append(name);
    out_.Append(']');
    out_.Append(lineEnd_);
    for (std::size_t i = 0; i < kButtons.size(); ++i) NewEntry(kButtons[i], section.buttons[i]);
  }

  std::string_view text_;
  Plan& plan_;
  std::string_view lineEnd_;
  Text& out_;
  const Slot* section_ = nullptr;  // the section of the part being read; nullptr: none that counts
  bool lastPart_ = false;
  std::size_t waiting_ = kNoPlace;  // the first blank or comment line not yet copied
};

std::string_view LineEndOf(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return "\r\n";
  if (text[end] == '\n') return "\n";
  return Slice(text, end + 1, 1) == "\n" ? "\r\n" : "\r";
}

bool SameEntry(const KeyEntry& entry, bool has, std::string_view keys) {
  return (entry.line != 0) == has && (!has || entry.keys.View() == keys);
}

// Whether the new file's reading has each entry the plan means for the section, and no other.
bool ReadsAsPlanned(const KeyTable& before, const KeyTable& after, const Slot& section,
                    const EntryName& was, const EntryName& is, std::size_t& change) {
  for (const Button button : kButtons) {
    const Choice& choice = section.buttons[IndexOf(button)];
    const EntryName from{was.mode, button, was.program};
    const EntryName to{is.mode, button, is.program};
    bool same;
    if (choice.chosen) {
      same = SameEntry(after.Entry(to), choice.choice != KeyChoice::BuiltIn, choice.keys.View());
    } else if (section.Kept()) {
      const KeyEntry& entry = before.Entry(from);
      same = SameEntry(after.Entry(to), entry.line != 0, entry.keys.View());
    } else {
      same = after.Entry(to).line == 0;
    }
    if (!same) {
      change = choice.chosen ? choice.change : section.addChange;
      return false;
    }
  }
  return true;
}

UpdateError CheckReading(const KeyTable& before, const KeyTable& after, const Plan& plan,
                         std::size_t& change) {
  for (const RemapMode mode : kRemapModes) {
    const EntryName name{mode, Button::VolumeDown};
    const Slot& section = plan.slots[static_cast<std::size_t>(mode)];
    if (!ReadsAsPlanned(before, after, section, name, name, change)) {
      return UpdateError::ReadsOtherwise;
    }
  }
  std::size_t programs = 0;
  for (std::size_t slot = kModeSlots; slot < kSlots; ++slot) {
    const Slot& section = plan.slots[slot];
    if (!section.Kept() && !section.appendNew) continue;
    ++programs;
    const int program = after.FindProgram(section.name);
    const int was = slot < kFirstNewProgram ? static_cast<int>(slot - kModeSlots) : kNoProgram;
    change = section.addChange;
    if (program == kNoProgram ||
        !ReadsAsPlanned(before, after, section, {RemapMode::Default, Button::VolumeDown, was},
                        {RemapMode::Default, Button::VolumeDown, program}, change)) {
      return UpdateError::ReadsOtherwise;
    }
  }
  change = kNoChange;
  return programs == after.ProgramCount() ? UpdateError::None : UpdateError::ReadsOtherwise;
}

KeyMapUpdate Failure(UpdateError error, std::size_t change = kNoChange) {
  KeyMapUpdate update;
  update.error = error;
  update.change = change;
  return update;
}

}  // namespace

KeyMapUpdate UpdateKeyMap(std::string_view fileBytes, std::span<const KeyMapChange> changes,
                          const AnsiCodePage& codePage) {
  const KeyMapText text = DecodeKeyMapFile(fileBytes);
  if (text.text.Failed()) return Failure(UpdateError::OutOfMemory);
  const Text again = EncodeKeyMapFile(text.text.View(), EncodingOf(fileBytes));
  if (again.Failed()) return Failure(UpdateError::OutOfMemory);
  if (again.View() != fileBytes) return Failure(UpdateError::IllFormedFile);

  Plan plan;
  KeyMapReading before;
  Survey survey(plan.slots);
  ParseKeyMap(text, codePage, before, survey);
  if (before.outOfMemory) return Failure(UpdateError::OutOfMemory);
  for (std::size_t program = 0; program < before.table.ProgramCount(); ++program) {
    plan.slots[kModeSlots + program].name = before.table.ProgramName(static_cast<int>(program));
  }

  Planner planner(plan, before.table, text.form, codePage);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const UpdateError error = planner.Apply(changes[i], i);
    if (error != UpdateError::None) return Failure(error, i);
  }
  std::size_t programs = 0;
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    Slot& section = plan.slots[slot];
    DropUnchanged(text.text.View(), section);
    if (slot >= kModeSlots && (section.Kept() || section.appendNew)) ++programs;
    if (programs > kMaxPrograms) return Failure(UpdateError::TooManyPrograms, section.addChange);
  }

  Text out;
  {
    KeyMapReading rereading;
    Writer writer(text.text.View(), plan, LineEndOf(text.text.View()), out);
    ParseKeyMap(text, codePage, rereading, writer);
    writer.Finish();
  }
  // A file that is only begun is UTF-8 with a mark; one left empty stays as it was.
  const bool begun = fileBytes.empty() && !out.Empty();
  KeyMapUpdate update;
  update.bytes =
      EncodeKeyMapFile(out.View(), begun ? FileEncoding::Utf8WithMark : EncodingOf(fileBytes));
  if (out.Failed() || update.bytes.Failed()) return Failure(UpdateError::OutOfMemory);
  if (update.bytes.Size() > kMaxKeyMapFileBytes) return Failure(UpdateError::TooLarge);

  const KeyMapReading after = ReadKeyMap(update.bytes.View(), codePage);
  if (after.outOfMemory) return Failure(UpdateError::OutOfMemory);
  std::size_t change = kNoChange;
  const UpdateError error = CheckReading(before.table, after.table, plan, change);
  if (error != UpdateError::None) return Failure(error, change);
  return update;
}

}  // namespace nubric::keymap
