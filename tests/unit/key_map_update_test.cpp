#include "keymap/key_map_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fake/fake_ansi_code_page.h"
#include "key_map_dump.h"
#include "keymap/key_map_parser.h"
#include "keymap/key_map_start_check.h"

namespace nubric::keymap {
namespace {

// Each folder of tests/unit/golden/key_map_update is a case:
//   before   the file as it is (no such file: there is none)
//   choices  the changes, one a line:
//              [Default] VolumeDown = {PGDN}    keys
//              [reader.exe] Mute =              nothing
//              [A] VolumeUp built-in            no entry
//              add [reader.exe]
//              remove [reader.exe]
//   after    the new file, byte for byte
//   reading  what the reader makes of it (key_map_dump.h): the chosen entries and the others
const std::filesystem::path kCases = "tests/unit/golden/key_map_update";

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The changes' texts live in lines, which outlive the changes.
std::vector<KeyMapChange> Changes(const std::vector<std::string>& lines) {
  std::vector<KeyMapChange> changes;
  for (const std::string& line : lines) {
    KeyMapChange change;
    std::string_view rest = line;
    if (rest.starts_with("add ") || rest.starts_with("remove ")) {
      change.kind = rest[0] == 'a' ? ChangeKind::AddProgram : ChangeKind::RemoveProgram;
      rest.remove_prefix(rest.find('[') + 1);
      change.program = rest.substr(0, rest.find(']'));
      changes.push_back(change);
      continue;
    }
    const std::string_view section = rest.substr(1, rest.find(']') - 1);
    if (const auto mode = FindMode(section)) {
      change.mode = *mode;
    } else {
      change.program = section;
    }
    rest.remove_prefix(rest.find(']') + 2);
    const std::size_t nameEnd = rest.find(' ');
    change.button = *FindButton(rest.substr(0, nameEnd));
    rest.remove_prefix(nameEnd + 1);
    if (rest == "built-in") {
      change.choice = KeyChoice::BuiltIn;
    } else if (rest == "=") {
      change.choice = KeyChoice::Nothing;
    } else {
      change.choice = KeyChoice::Keys;
      change.keys = rest.substr(2);
    }
    changes.push_back(change);
  }
  return changes;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(KeyMapUpdate, GoldenCases) {
  const FakeAnsiCodePage codePage;
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(kCases)) {
    folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  ASSERT_GE(folders.size(), 20u);
  for (const auto& folder : folders) {
    SCOPED_TRACE(folder.filename().string());
    const std::string before =
        std::filesystem::exists(folder / "before") ? Contents(folder / "before") : "";
    const std::vector<std::string> lines = Lines(Contents(folder / "choices"));
    const std::vector<KeyMapChange> changes = Changes(lines);
    const KeyMapUpdate update = UpdateKeyMap(before, changes, codePage);
    EXPECT_EQ(update.error, UpdateError::None);
    const std::string after = Contents(folder / "after");
    EXPECT_EQ(Escaped(update.bytes.View()), Escaped(after));
    EXPECT_EQ(Dump(ReadKeyMap(after, codePage)), Contents(folder / "reading"));
  }
}

TEST(KeyMapUpdate, WhatTheFileCannotTakeIsRefused) {
  const FakeAnsiCodePage codePage;
  const std::string ansi = "; \x95\x5C\r\n[Default]\r\nMute = \x82\xA0\r\n";
  const std::string utf8 = "[Default]\nMute = a\n";
  const auto keys = [](std::string_view program, std::string_view keys) {
    return KeyMapChange{.program = program, .choice = KeyChoice::Keys, .keys = keys};
  };
  const KeyMapChange add{.kind = ChangeKind::AddProgram, .program = "reader.exe"};
  const std::string longKeys(kMaxKeyStringBytes + 1, 'a');
  const std::string longName = std::string(300, 'a') + ".exe";
  const std::string fullFile =
      "[Default]\r\n; " + std::string(kMaxKeyMapFileBytes - 15, 'x') + "\r\n";
  const struct {
    const char* what;
    std::string file;
    std::vector<KeyMapChange> changes;
    UpdateError error;
    std::size_t change;
  } cases[] = {
      {"a character of a key string that the ANSI code page lacks, in an ANSI file",
       ansi,
       {add, keys("", "\xC3\xA9")},
       UpdateError::NotInCodePage,
       1},
      {"... and in a UTF-8 file, whose reader would not send it",
       utf8,
       {keys("", "\xC3\xA9")},
       UpdateError::NotInCodePage,
       0},
      {"a program's name that an ANSI file cannot hold",
       ansi,
       {{.kind = ChangeKind::AddProgram, .program = "\xC3\xA9.exe"}},
       UpdateError::NotInCodePage,
       0},
      {"a key string with a blank at its end",
       utf8,
       {keys("", "{UP} ")},
       UpdateError::ReadsOtherwise,
       0},
      {"a key string with a blank at its start",
       utf8,
       {keys("", " {UP}")},
       UpdateError::ReadsOtherwise,
       0},
      {"a key string with a line end",
       utf8,
       {keys("", "a\r\nMute = b")},
       UpdateError::ReadsOtherwise,
       0},
      {"a key string with a NUL",
       utf8,
       {keys("", std::string_view("a\0b", 3))},
       UpdateError::ReadsOtherwise,
       0},
      {"a key string with a full-width sign",
       utf8,
       {keys("", "\xEF\xBC\xBEz")},
       UpdateError::ReadsOtherwise,
       0},
      {"a key string longer than the reader takes",
       utf8,
       {add, keys("reader.exe", longKeys)},
       UpdateError::ReadsOtherwise,
       1},
      {"a program's name that does not end in .exe",
       utf8,
       {{.kind = ChangeKind::AddProgram, .program = "reader"}},
       UpdateError::ReadsOtherwise,
       0},
      {"a program's name with a blank at its start",
       utf8,
       {{.kind = ChangeKind::AddProgram, .program = " reader.exe"}},
       UpdateError::ReadsOtherwise,
       0},
      {"a program's name longer than a file name",
       utf8,
       {{.kind = ChangeKind::AddProgram, .program = longName}},
       UpdateError::ReadsOtherwise,
       0},
      {"a key string that is no UTF-8",
       utf8,
       {keys("", "\xE3\x81")},
       UpdateError::ReadsOtherwise,
       0},
      {"a file longer than the reader takes",
       fullFile,
       {keys("", "{PGDN}")},
       UpdateError::TooLarge,
       kNoChange},
      {"bytes after a UTF-8 mark that are no UTF-8",
       "\xEF\xBB\xBF[Default]\r\n; \xFF\r\n",
       {keys("", "a")},
       UpdateError::IllFormedFile,
       kNoChange},
      {"an unpaired surrogate after a UTF-16 mark",
       std::string("\xFF\xFE[\0\x00\xD8]\0", 8),
       {keys("", "a")},
       UpdateError::IllFormedFile,
       kNoChange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyMapUpdate update = UpdateKeyMap(c.file, c.changes, codePage);
    EXPECT_EQ(update.error, c.error);
    EXPECT_EQ(update.change, c.change);
    EXPECT_TRUE(update.bytes.Empty());
  }
}

TEST(KeyMapUpdate, AtMostTheProgramsTheReaderTakes) {
  const FakeAnsiCodePage codePage;
  std::string file;
  std::vector<std::string> names;
  for (std::size_t i = 0; i <= kMaxPrograms; ++i) names.push_back("p" + std::to_string(i) + ".exe");
  for (std::size_t i = 0; i + 1 < kMaxPrograms; ++i) file += "[" + names[i] + "]\r\n";
  const KeyMapChange last{.kind = ChangeKind::AddProgram, .program = names[kMaxPrograms - 1]};
  const KeyMapChange past{.kind = ChangeKind::AddProgram, .program = names[kMaxPrograms]};
  const KeyMapChange removeFirst{.kind = ChangeKind::RemoveProgram, .program = names[0]};

  const KeyMapUpdate full = UpdateKeyMap(file, std::vector{last}, codePage);
  ASSERT_EQ(full.error, UpdateError::None);
  EXPECT_EQ(ReadKeyMap(full.bytes.View(), codePage).table.ProgramCount(), kMaxPrograms);

  const KeyMapUpdate tooMany = UpdateKeyMap(file, std::vector{last, past}, codePage);
  EXPECT_EQ(tooMany.error, UpdateError::TooManyPrograms);
  EXPECT_EQ(tooMany.change, 1u);

  const KeyMapUpdate oneGoes = UpdateKeyMap(file, std::vector{last, past, removeFirst}, codePage);
  ASSERT_EQ(oneGoes.error, UpdateError::None);
  const KeyMapReading reading = ReadKeyMap(oneGoes.bytes.View(), codePage);
  EXPECT_EQ(reading.table.ProgramCount(), kMaxPrograms);
  EXPECT_EQ(reading.table.FindProgram(names[0]), kNoProgram);
}

}  // namespace
}  // namespace nubric::keymap
