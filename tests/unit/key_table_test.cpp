// The key table on its own: what a press sends by the one precedence rule, how the reader fills
// and the check empties a section's entry, the program lookup, and the replacement of a table in
// use.
#include "remap/key_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "fake/fake_keyboard.h"
#include "remap/key_action.h"

namespace nubric {
namespace {

TEST(SendKeyAction, EachSendIsASendOfItsOwnAndARangeErrorEndsThem) {
  const struct {
    const char* what;
    KeyAction action;
    const char* keys;
    SendResult result;
  } cases[] = {
      {"twice", {"{UP}", 2}, "down 38, up 38, down 38, up 38", SendResult::Sent},
      {"never", {"x", 0}, "", SendResult::Sent},
      {"the first send fails: no further sends",
       {"^c", 3},
       "down 17, up 17",
       SendResult::RangeError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeKeyboard keyboard;
    keyboard.layout = [](char ch) -> std::int16_t {
      return ch == 'c' ? -1 : UsLayoutVkKeyScan(ch);
    };
    EXPECT_EQ(SendKeyAction(keyboard, c.action), c.result);
    EXPECT_EQ(keyboard.Keys(), c.keys);
  }
}

// The reader sets a section's entry once, the check may take it out again: the button then
// falls back, a program's on the mode's entry, the mode's on its built-in keys.
TEST(KeyTableEntries, ARemovedEntryFallsBackOneStep) {
  KeyTable table;
  const int reader = table.AddProgram("reader.exe");
  const EntryName own{RemapMode::OptionA, Button::Mute, reader};
  const EntryName modes{RemapMode::OptionA, Button::Mute};
  ASSERT_TRUE(table.SetEntry(own, "{END}", 9, "Mute = {END}"));
  ASSERT_TRUE(table.SetEntry(modes, "{HOME}", 4, "Mute = {HOME}"));
  EXPECT_EQ(table.Entry(own).lineText.View(), "Mute = {END}");

  const struct {
    const char* what;
    const char* keys;
    std::int32_t sends;
  } steps[] = {
      {"the program's own", "{END}", 1}, {"the mode's", "{HOME}", 1}, {"built in", "+{RIGHT}", 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const KeyAction action = table.Action(RemapMode::OptionA, Button::Mute, reader);
    EXPECT_STREQ(action.keys, step.keys);
    EXPECT_EQ(action.sends, step.sends);
    table.RemoveEntry(table.Entry(own).line != 0 ? own : modes);
  }
  EXPECT_EQ(table.EntryInForce(RemapMode::OptionA, Button::Mute, reader), nullptr);
  EXPECT_FALSE(table.AnyProgramEntry(Button::Mute));
  EXPECT_FALSE(table.Failed());
}

// An empty key string is an entry that sends nothing, not the built-in keys.
TEST(KeyTableEntries, AnEmptyKeyStringSendsNothing) {
  KeyTable table;
  ASSERT_TRUE(table.SetEntry({RemapMode::Default, Button::Mute}, "", 2, "Mute ="));
  const KeyAction action = table.Action(RemapMode::Default, Button::Mute);
  EXPECT_STREQ(action.keys, "");
  EXPECT_EQ(action.sends, 1);
}

// Programs match on the whole file name with the ASCII letters folded; nothing else is folded.
TEST(KeyTablePrograms, FoundByTheWholeNameInAnyAsciiCase) {
  KeyTable table;
  const int reader = table.AddProgram("Reader.exe");
  const int accented = table.AddProgram(
      "\xC3\xA9"
      "diteur.exe");  // éditeur.exe
  const struct {
    const char* name;
    int program;
  } cases[] = {
      {"reader.exe", reader},
      {"READER.EXE", reader},
      {"Reader.ex", kNoProgram},
      {"Reader.exe ", kNoProgram},
      {"\xC3\xA9"
       "DITEUR.EXE",
       accented},
      {"\xC3\x89"
       "diteur.exe",
       kNoProgram},  // É: not an ASCII letter
      {"", kNoProgram},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(table.FindProgram(c.name), c.program);
  }
  EXPECT_EQ(table.ProgramName(reader), "Reader.exe");
}

TEST(KeyTablePrograms, NoMoreThanSoMany) {
  KeyTable table;
  for (std::size_t i = 0; i < kMaxPrograms; ++i) {
    const std::string name = std::to_string(i) + ".exe";
    EXPECT_EQ(table.AddProgram(name), static_cast<int>(i));
  }
  EXPECT_EQ(table.AddProgram("one-more.exe"), kNoProgram);
  EXPECT_EQ(table.ProgramCount(), kMaxPrograms);
  EXPECT_EQ(table.FindProgram("one-more.exe"), kNoProgram);
  EXPECT_FALSE(table.Failed());
}

// The table in use stays where it is, for whoever reads it at every press; a replacement brings
// the other table's keys and programs and leaves nothing of its own.
TEST(KeyTableReplace, TakesTheOtherTablesKeysAndPrograms) {
  KeyTable inUse;
  const int old = inUse.AddProgram("old.exe");
  inUse.SetEntry({RemapMode::Default, Button::VolumeUp, old}, "o", 1, "VolumeUp = o");
  inUse.SetEntry({RemapMode::Default, Button::Key255}, "k", 2, "Button255 = k");

  KeyTable read;
  const int fresh = read.AddProgram("new.exe");
  read.SetEntry({RemapMode::Default, Button::VolumeDown, fresh}, "{PGDN}", 3,
                "VolumeDown = {PGDN}");
  const std::uint32_t version = inUse.Version();
  inUse.Replace(std::move(read));

  EXPECT_NE(inUse.Version(), version);
  EXPECT_EQ(inUse.ProgramCount(), 1u);
  EXPECT_EQ(inUse.FindProgram("old.exe"), kNoProgram);
  EXPECT_EQ(inUse.FindProgram("new.exe"), 0);
  EXPECT_STREQ(inUse.Action(RemapMode::Default, Button::VolumeDown, 0).keys, "{PGDN}");
  EXPECT_STREQ(inUse.Action(RemapMode::Default, Button::VolumeUp, 0).keys, "{UP}");
  EXPECT_STREQ(inUse.Action(RemapMode::Default, Button::Key255).keys, "{BS}");
  EXPECT_EQ(inUse.Entry({RemapMode::Default, Button::VolumeDown, 0}).line, 3u);
}

}  // namespace
}  // namespace nubric
