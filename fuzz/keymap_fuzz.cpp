// libFuzzer target of the key map reader: arbitrary bytes as the file, read with the stand-in of
// code page 932, then the start-up check of one mode (the input's length modulo 3) on a layout
// that has no key for "q".
//
// After every input, besides the sanitizers, the target checks that
//   - every line that is neither blank nor a comment is accounted for: a known section header (a
//     mode's, or a program's while at most kMaxPrograms programs are named) is used and not
//     reported; any other line is used as an entry or reported, never both; the lines after an
//     unknown or unclosed section header, or one of a program past the limit, are neither, and that
//     header is reported (of
//     the reported lines, those past the kept problems are only counted: there must be as many
//     of them as problems that are not kept);
//   - problems come in line order and name lines of the file; the first ones are kept;
//   - every key string in the map is at most the limit long and holds no NUL, and an ANSI file's
//     key string is its line's value as it stands;
//   - every text meant for a message is UTF-8 without control characters other than the tab;
//   - the dry run leaves no key string with a "q" in the mode or in a program's section, and
//     reports each one it takes out;
//   - the start-up check through the sender keeps only key strings that send on the layout, and
//     sends nothing itself.
// The lines are split and classified here on their own, not by the reader's code.
// A finding prints the reason and the input and aborts, which libFuzzer reports as a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fake/fake_ansi_code_page.h"
#include "fake/fake_keyboard.h"
#include "keymap/key_map_parser.h"
#include "keymap/key_map_start_check.h"
#include "keymap/shown_text.h"
#include "keymap/unicode_text.h"
#include "keystring/send_key_string.h"
#include "keystring/silent_keyboard.h"

namespace {

using namespace nubric;
using namespace nubric::keymap;

std::string_view input;

[[noreturn]] void Finding(const char* what, std::uint32_t line = 0) {
  std::fprintf(stderr, "keymap_fuzz: %s (line %u)\n  file (%zu bytes):", what, line, input.size());
  for (unsigned char ch : input) std::fprintf(stderr, " %02X", ch);
  std::fprintf(stderr, "\n");
  std::abort();
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The ideographic space (U+3000) as the file's form writes it: what the input method types for a
// blank counts as one, as spaces and tabs do.
std::string_view IdeographicSpace(TextForm form) {
  return form == TextForm::Ansi ? std::string_view("\x81\x40") : std::string_view("\xE3\x80\x80");
}

// The length of the character that begins text, in the file's form: code page 932's lead bytes
// take a second byte, UTF-8 as its first byte says. Enough to walk characters from the front, so
// that a trail byte is never taken for a character of its own.
std::size_t CharacterLength(std::string_view text, TextForm form) {
  const auto byte = static_cast<unsigned char>(text[0]);
  std::size_t length = 1;
  if (form == TextForm::Ansi) {
    length = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
  } else {
    length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
  }
  return std::min(length, text.size());
}

// Without the blanks at both ends: spaces, tabs and ideographic spaces.
std::string_view Trimmed(std::string_view text, TextForm form) {
  const std::string_view wide = IdeographicSpace(form);
  std::size_t first = std::string_view::npos;
  std::size_t end = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text.substr(at), form);
    const std::string_view character = text.substr(at, length);
    if (character != " " && character != "\t" && character != wide) {
      if (first == std::string_view::npos) first = at;
      end = at + length;
    }
    at += length;
  }
  if (first == std::string_view::npos) return {};
  return text.substr(first, end - first);
}

// A section line as the user meant it: "[" as typed, or its full-width form, which is reported.
bool StartsSectionLine(std::string_view line, TextForm form) {
  const std::string_view wide = form == TextForm::Ansi ? "\x81\x6D" : "\xEF\xBC\xBB";
  return line[0] == '[' || line.substr(0, wide.size()) == wide;
}

std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& ch : upper) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 0x20);
  }
  return upper;
}

bool IsModeName(std::string_view name) {
  const std::string upper = Upper(name);
  return upper == "DEFAULT" || upper == "A" || upper == "B";
}

bool IsProgramSectionName(std::string_view name) {
  const std::string upper = Upper(name);
  return upper.size() > 4 && upper.compare(upper.size() - 4, 4, ".EXE") == 0;
}

// Every key string the map gives for the mode, and every program's.
template <typename Visit>
void ForEachKeyString(const KeyMapReading& reading, RemapMode mode, Visit&& visit) {
  for (int program = kNoProgram; program < static_cast<int>(reading.table.ProgramCount());
       ++program) {
    for (const Button button : kButtons) {
      const KeyEntry& entry = reading.table.Entry(EntryName{mode, button, program});
      if (entry.line != 0) visit(entry);
    }
  }
}

void CheckShownText(std::string_view text, std::uint32_t line) {
  if (!IsValidUtf8(text)) Finding("a text for messages is no UTF-8", line);
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Character character = ReadUtf8(text, pos);
    const char32_t c = character.codePoint;
    if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F)) {
      Finding("a text for messages holds a control character", line);
    }
    ++characters;
    pos += character.length;
  }
  if (characters > kMaxShownCharacters + 1) Finding("a text for messages is too long", line);
}

struct LineUse {
  std::size_t entries = 0;
  std::size_t problems = 0;
};

void CheckEveryLineAccountedFor(const KeyMapText& text, const KeyMapReading& reading) {
  const std::vector<std::string_view> lines = SplitLines(text.text.View());
  std::vector<LineUse> uses(lines.size() + 1);
  std::uint32_t previous = 0;
  const auto kept = reading.problems.Kept();
  if (kept.size() != std::min(reading.problems.Count(), kMaxShownProblems)) {
    Finding("not the first problems kept");
  }
  for (const KeyMapProblem& problem : kept) {
    if (problem.line == 0 || problem.line > lines.size()) Finding("a problem names no line");
    if (problem.line < previous) Finding("problems out of line order", problem.line);
    previous = problem.line;
    ++uses[problem.line].problems;
    CheckShownText(problem.lineText.View(), problem.line);
    CheckShownText(problem.name.View(), problem.line);
  }
  std::vector<const KeyEntry*> entries;
  for (const RemapMode mode : kRemapModes) {
    for (const Button button : kButtons) entries.push_back(&reading.table.Entry({mode, button}));
  }
  for (int program = 0; program < static_cast<int>(reading.table.ProgramCount()); ++program) {
    if (!IsValidUtf8(reading.table.ProgramName(program))) Finding("a program's name is no UTF-8");
    CheckShownText(ToShownText(reading.table.ProgramName(program)).View(), 0);
    for (const Button button : kButtons) {
      entries.push_back(&reading.table.Entry(EntryName{RemapMode::Default, button, program}));
    }
  }
  {
    for (const KeyEntry* entry : entries) {
      if (entry->line == 0) continue;
      if (entry->line > lines.size()) Finding("an entry names no line");
      ++uses[entry->line].entries;
      CheckShownText(entry->lineText.View(), entry->line);
      if (entry->keys.Size() > kMaxKeyStringBytes) Finding("a key string is too long", entry->line);
      if (entry->keys.View().find('\0') != std::string_view::npos) {
        Finding("a key string holds a NUL");
      }
      if (text.form == TextForm::Ansi) {
        const std::string_view line = Trimmed(lines[entry->line - 1], text.form);
        if (Trimmed(line.substr(line.find('=') + 1), text.form) != entry->keys.View()) {
          Finding("an ANSI key string is not its line's value", entry->line);
        }
      }
    }
  }

  // Lines past the last kept problem that are reported but not kept.
  const std::uint32_t lastKeptLine = kept.empty() ? 0 : kept.back().line;
  const bool allKept = kept.size() == reading.problems.Count();
  std::size_t notKept = 0;
  const auto reportedOnce = [&](std::uint32_t number, const LineUse& use, std::size_t expected) {
    if (use.problems == expected) return true;
    if (!allKept && expected == 1 && use.problems == 0 && number > lastKeptLine) {
      ++notKept;
      return true;
    }
    return false;
  };
  enum class Place { BeforeAnySection, InSection, Ignored } place = Place::BeforeAnySection;
  std::vector<std::string> programs;  // the whole names, upper case
  for (std::uint32_t number = 1; number <= lines.size(); ++number) {
    const std::string_view line = Trimmed(lines[number - 1], text.form);
    const LineUse use = uses[number];
    if (line.empty() || line[0] == ';' || line[0] == '#' ||
        (place == Place::Ignored && !StartsSectionLine(line, text.form))) {
      if (use.entries + use.problems != 0)
        Finding("a line that is ignored is used or reported", number);
      continue;
    }
    if (StartsSectionLine(line, text.form)) {
      const bool closed = line[0] == '[' && line.size() >= 2 && line.back() == ']';
      const std::string_view name =
          closed ? Trimmed(line.substr(1, line.size() - 2), text.form) : "";
      bool known = closed && IsModeName(name);
      std::size_t units = 0;
      const FileNameText fileName =
          ToUtf8(name, text.form, FakeAnsiCodePage(), kMaxFileNameUnits + 1, units);
      if (closed && !known && IsProgramSectionName(name) && units <= kMaxFileNameUnits) {
        const std::string whole = Upper(fileName.View());
        known = std::find(programs.begin(), programs.end(), whole) != programs.end();
        if (!known && programs.size() < kMaxPrograms) {
          programs.push_back(whole);
          known = true;
        }
      }
      place = known ? Place::InSection : Place::Ignored;
      if (use.entries != 0 || !reportedOnce(number, use, known ? 0u : 1u)) {
        Finding("a section header is not used or reported once", number);
      }
      continue;
    }
    if (use.entries == 0 ? !reportedOnce(number, use, 1) : use.problems != 0) {
      Finding("a line is not used or reported once", number);
    }
    if (use.entries != 0 && place != Place::InSection)
      Finding("an entry outside a section", number);
  }
  if (notKept != reading.problems.Count() - kept.size()) Finding("problems not kept miscounted");
  if (programs.size() != reading.table.ProgramCount()) Finding("programs miscounted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  input = std::string_view(reinterpret_cast<const char*>(data), size);
  const FakeAnsiCodePage codePage;
  const KeyMapText text = DecodeKeyMapFile(input);
  if (text.text.Failed()) Finding("out of memory");
  if (text.form == TextForm::Utf8 && !IsValidUtf8(text.text.View())) {
    Finding("decoded text is no UTF-8");
  }
  if (text.form == TextForm::Ansi && text.text.View() != input)
    Finding("ANSI text is not the file");

  KeyMapReading reading;
  ParseKeyMap(text, codePage, reading);
  CheckEveryLineAccountedFor(text, reading);

  const RemapMode mode = kRemapModes[size % kRemapModes.size()];
  const std::size_t problemsBefore = reading.problems.Count();
  std::size_t rejected = 0;
  DryRunMode(reading, mode, [&](const Text& keys) {
    const bool typeable = keys.View().find('q') == std::string_view::npos;
    rejected += !typeable;
    return KeyEventCount{.events = 0,
                         .result = typeable ? SendResult::Sent : SendResult::RangeError};
  });
  ForEachKeyString(reading, mode, [](const KeyEntry& entry) {
    if (entry.keys.View().find('q') != std::string_view::npos) Finding("the dry run kept a q");
  });
  if (reading.problems.Count() != problemsBefore + rejected) Finding("the dry run lost a problem");
  const auto keptAfter = reading.problems.Kept();
  if (keptAfter.size() != std::min(reading.problems.Count(), kMaxShownProblems)) {
    Finding("the dry run lost a kept problem");
  }
  for (std::size_t i = 1; i < keptAfter.size(); ++i) {
    if (keptAfter[i].line < keptAfter[i - 1].line) Finding("dry run out of order");
  }

  // The whole start-up check on the US layout with "q" taken out, through the sender itself:
  // every key string it lets through sends without a range error, and the keyboard it asked
  // sent nothing.
  FakeKeyboard layout;
  layout.layout = [](char ch) { return ch == 'q' ? std::int16_t{-1} : UsLayoutVkKeyScan(ch); };
  const KeyMapReading checked = CheckKeyMap(input, codePage, layout, mode);
  SilentKeyboard dryRun(layout);
  ForEachKeyString(checked, mode, [&](const KeyEntry& entry) {
    if (CountKeyEvents(dryRun, entry.keys.CStr()).events > kMaxKeyEventsPerPress) {
      Finding("the check kept a key string of too many key events");
    }
    if (SendKeyString(dryRun, entry.keys.CStr()) != SendResult::Sent) {
      Finding("the check kept a key string the layout cannot type");
    }
  });
  if (!layout.calls.empty()) Finding("the check sent something");

  for (const bool applied : {true, false}) {
    const Text message = ProblemsMessage(R"(C:\Users\aki\AppData\Roaming\NUBRIC\nubric.ini)",
                                         reading.problems, applied, kEnglishTexts);
    if (message.Failed()) Finding("out of memory");
    if (message.Empty() != reading.problems.Empty()) Finding("a message without problems");
    if (!IsValidUtf8(message.View()) || message.View().find('\0') != std::string_view::npos) {
      Finding("the message is no UTF-8 text");
    }
  }
  return 0;
}
