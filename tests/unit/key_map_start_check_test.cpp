#include "keymap/key_map_start_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fake/fake_ansi_code_page.h"
#include "fake/fake_keyboard.h"
#include "key_map_dump.h"
#include "keymap/key_map_parser.h"

namespace nubric::keymap {
namespace {

using namespace std::string_literals;

// A raw string, so the backslashes stand as they are. The path is only printed in the messages; no
// file is opened.
constexpr std::string_view kPath = R"(C:\Users\aki\AppData\Roaming\NUBRIC\nubric.ini)";

// The first and the last line of every message.
const std::string kHeading =
    "The key map file has problems. NUBRIC runs anyway; each problem says what is used instead.\n";
// Ends the message of a file that was applied, without a line end after it. The message of a file
// that was not applied has no such line.
const std::string kClosing = "Changes to the file take effect when it is saved.";

// The code page is a temporary that is gone when Read returns, and some callers pass a temporary
// file text as well, so a reading that is used later has to own its text.
KeyMapReading Read(std::string_view file) { return ReadKeyMap(file, FakeAnsiCodePage{}); }

// A stand-in for the sender's dry run: a layout without the letter q.
struct LayoutWithoutQ {
  std::vector<std::string>* tried;
  KeyEventCount operator()(const Text& keys) const {
    tried->emplace_back(keys.View());
    const bool typeable = keys.View().find('q') == std::string_view::npos;
    return {.events = 0, .result = typeable ? SendResult::Sent : SendResult::RangeError};
  }
};

// The q in [B] stays in the table untouched, because only the mode passed in is tried. VolumeUp
// has no entry and nothing is tried for it, so the built-in keys are left out of the dry run.
TEST(KeyMapDryRun, RejectsTheActiveModesKeysTheLayoutCannotType) {
  KeyMapReading reading = Read(
      "[A]\n"
      "VolumeDown = aq\n"
      "bad\n"
      "Mute = m\n"
      "Foo = f\n"
      "Button255 = ^q\n"
      "[B]\n"
      "Mute = q\n");
  std::vector<std::string> tried;
  DryRunMode(reading, RemapMode::OptionA, LayoutWithoutQ{&tried});

  EXPECT_EQ(tried, (std::vector<std::string>{"aq", "m", "^q"}));
  EXPECT_EQ(Dump(reading),
            "[A] Mute = m  (line 4)\n"
            "[B] Mute = q  (line 8)\n"
            "line 2: [A] VolumeDown has a range error\n"
            "line 3: not an entry\n"
            "line 5: unknown button \"Foo\"\n"
            "line 6: [A] Button255 has a range error\n");
  EXPECT_EQ(reading.problems.Kept()[0].lineText.View(), "VolumeDown = aq");
}

// Only the first problems by line are kept: a range error on an early line takes the place of
// the last one kept, and one past them is only counted.
TEST(KeyMapDryRun, KeepsTheFirstProblemsByLine) {
  std::string file = "[A]\nMute = q\n";
  for (int i = 0; i < 9; ++i) file += "bad\n";
  file += "VolumeUp = q\n";
  KeyMapReading reading = Read(file);
  ASSERT_EQ(reading.problems.Count(), 9u);
  ASSERT_EQ(reading.problems.Kept().size(), kMaxShownProblems);
  EXPECT_EQ(reading.problems.Kept().back().line, 10u);

  std::vector<std::string> tried;
  DryRunMode(reading, RemapMode::OptionA, LayoutWithoutQ{&tried});
  EXPECT_EQ(Dump(reading),
            "line 2: [A] Mute has a range error\n"
            "line 3: not an entry\n"
            "line 4: not an entry\n"
            "line 5: not an entry\n"
            "line 6: not an entry\n"
            "line 7: not an entry\n"
            "line 8: not an entry\n"
            "line 9: not an entry\n"
            "3 more\n");
}

// The list holds one empty string rather than nothing, so the callable was called. Empty keys
// contain no q and pass, and the entry stays in force.
TEST(KeyMapDryRun, AnEmptyKeyStringIsTriedToo) {
  KeyMapReading reading = Read("[Default]\nMute =\n");
  std::vector<std::string> tried;
  DryRunMode(reading, RemapMode::Default, LayoutWithoutQ{&tried});
  EXPECT_EQ(tried, (std::vector<std::string>{""}));
  EXPECT_EQ(Dump(reading), "[Default] Mute =   (line 2)\n");
}

// The whole check on a US layout without q: what one walk of a key string tells decides its
// fate. Too many key events wins over a range error after them; the events before a range error
// count.
TEST(KeyMapCheck, EachKeyStringIsRejectedForWhatItsWalkFinds) {
  struct Case {
    const char* keys;
    const char* found;
  };
  const Case cases[] = {
      {"{DOWN 500}", "[Default] Mute = {DOWN 500}  (line 2)\n"},
      {"+{RIGHT 499}", "[Default] Mute = +{RIGHT 499}  (line 2)\n"},
      {"{DOWN 501}", "line 2: [Default] Mute sends 1002 key events\n"},
      {"{DOWN 500}q", "line 2: [Default] Mute has a range error\n"},
      {"{DOWN 501}q", "line 2: [Default] Mute sends 1002 key events\n"},
      {"q{DOWN 501}", "line 2: [Default] Mute has a range error\n"},
      {"+(q{DOWN 2147483647})", "line 2: [Default] Mute has a range error\n"},
      {"{DOWN 2147483647}q", "line 2: [Default] Mute sends 4294967294 key events\n"},
      {"{q}", "line 2: [Default] Mute has a range error\n"},
      {"{q 3}a", "line 2: [Default] Mute has a range error\n"},
  };
  for (const Case& c : cases) {
    FakeKeyboard layout;
    layout.layout = [](char ch) { return ch == 'q' ? std::int16_t{-1} : UsLayoutVkKeyScan(ch); };
    const KeyMapReading reading = CheckKeyMap("[Default]\nMute = "s + c.keys + "\n",
                                              FakeAnsiCodePage{}, layout, RemapMode::Default);
    EXPECT_EQ(Dump(reading), c.found) << c.keys;
    EXPECT_TRUE(layout.calls.empty()) << c.keys << ": the check sent something";
  }
}

// A key map of 64 KiB with 32 programs, every value some 240 bytes: the layout is asked about each
// byte once in the whole check, and its answer that q has no key holds for every value with a q.
TEST(KeyMapCheck, ALargeKeyMapAsksTheLayoutOncePerCharacter) {
  const std::string letters = "abcdefghijklmnoprstuvwxyz0123456789-=[];',./ABCXYZ";
  std::string value;
  while (value.size() < 240) value += letters;
  value.resize(240);
  const auto section = [&value](const std::string& name, bool withQ) {
    return "[" + name + "]\nVolumeDown = " + value + "\nVolumeUp = " + value + (withQ ? "q" : "") +
           "\nMute = {PGDN 3}" + value + "\nButton255 = +(" + value + ")\n";
  };
  std::string file = section("Default", false);
  for (int program = 0; program < 32; ++program) {
    file += section("p" + std::to_string(program) + ".exe", program % 4 == 1);
  }
  while (file.size() < kMaxKeyMapFileBytes) file += "; filler\n";
  file.resize(kMaxKeyMapFileBytes - 1);
  file += "\n";
  ASSERT_EQ(file.size(), 64u * 1024u);

  std::array<int, 256> asked{};
  int leadAsked = 0;
  FakeKeyboard layout;
  layout.layout = [&asked](char ch) {
    ++asked[static_cast<std::uint8_t>(ch)];
    return ch == 'q' ? std::int16_t{-1} : UsLayoutVkKeyScan(ch);
  };
  layout.leadByte = [&leadAsked](std::uint8_t byte) {
    ++leadAsked;
    return Cp932IsLeadByte(byte);
  };
  const KeyMapReading reading = CheckKeyMap(file, FakeAnsiCodePage{}, layout, RemapMode::Default);

  std::set<char> distinct(file.begin(), file.end());
  int askedInAll = 0;
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_LE(asked[byte], 1) << "byte " << byte;
    askedInAll += asked[byte];
  }
  EXPECT_LE(askedInAll, static_cast<int>(distinct.size()));
  EXPECT_GE(askedInAll, static_cast<int>(letters.size()));
  EXPECT_LE(leadAsked, 256);

  ASSERT_EQ(reading.problems.Count(), 8u) << Dump(reading);
  for (const KeyMapProblem& problem : reading.problems.Kept()) {
    EXPECT_EQ(problem.kind, ProblemKind::RangeError);
    EXPECT_EQ(problem.entry->button, Button::VolumeUp);
  }
  EXPECT_EQ(reading.table.ProgramCount(), 32u);
  EXPECT_EQ(reading.table.Entry({RemapMode::Default, Button::VolumeUp, 1}).line, 0u)
      << "rejected: it has a q";
  EXPECT_EQ(reading.table.Entry({RemapMode::Default, Button::VolumeUp, 2}).keys.View(), value);
  EXPECT_EQ(reading.table.Entry({RemapMode::Default, Button::Key255, 31}).keys.View(),
            "+(" + value + ")");
}

TEST(KeyMapStartCheckMessage, EveryKindOfProblem) {
  KeyMapReading reading = Read(
      "Mute = a\n"
      "[Default]\n"s
      "VolumeDwn = {PGDN}\n"
      "Mute = +é\n"
      "mute = {DOWN}\n"
      "VolumeUp {PGUP}\n"
      "Button255 = x\0y\n"
      "[A]\n"
      "Button255 = ^q\n"
      "[C]\n"
      "Mute = a\n"
      "[B\n"
      "[B]\n"
      "Mute = " +
      std::string(300, 'a') + "\n");
  std::vector<std::string> tried;
  DryRunMode(reading, RemapMode::OptionA, LayoutWithoutQ{&tried});

  const std::string path(kPath);
  EXPECT_EQ(ProblemsMessage(kPath, reading.problems, true, kEnglishTexts).View(),
            kHeading + "\n" + path +
                ", line 1:\n"
                "    Mute = a\n"
                "The line comes before the first section ([Default], [A] or [B]).\n"
                "The line is ignored.\n"
                "\n" +
                path +
                ", line 3:\n"
                "    VolumeDwn = {PGDN}\n"
                "Unknown button \"VolumeDwn\": the buttons are VolumeDown, VolumeUp, Mute and "
                "Button255.\n"
                "The line is ignored.\n"
                "\n" +
                path +
                ", line 4:\n"
                "    Mute = +é\n"
                "The character \"é\" (U+00E9) does not exist in the system's code page.\n"
                "Mute in [Default] sends its built-in keys instead: {DOWN} 5 times\n"
                "\n" +
                path +
                ", line 5:\n"
                "    mute = {DOWN}\n"
                "Mute in [Default] is given twice.\n"
                "Line 4 counts; this line is ignored.\n"
                "\n" +
                path +
                ", line 6:\n"
                "    VolumeUp {PGUP}\n"
                "The line is neither \"button = keys\", a [section] nor a comment (; or #).\n"
                "The line is ignored.\n"
                "\n" +
                path +
                ", line 7:\n"
                "    Button255 = x\uFFFDy\n"
                "The keys contain a NUL character (a UTF-16 file needs its byte-order mark).\n"
                "Button255 in [Default] sends its built-in keys instead: {BS}\n"
                "\n" +
                path +
                ", line 9:\n"
                "    Button255 = ^q\n"
                "The keyboard layout in use has no key for a character of these keys "
                "(範囲チェックエラー).\n"
                "Button255 in [A] sends its built-in keys instead: ^c\n"
                "\n" +
                path +
                ", line 10:\n"
                "    [C]\n"
                "Unknown section \"[C]\": the sections are [Default], [A], [B] and programs "
                "(name.exe).\n"
                "The lines of this section are ignored.\n"
                "\n"
                "2 more problems are not shown.\n"
                "\n" +
                kClosing);
}

// Covers the two kinds that the test above counts but does not show. The quoted line is cut after
// 80 characters, the 7 of "Mute = " and 73 of the keys, while the length given below it is that of
// the whole keys, 300 bytes.
TEST(KeyMapStartCheckMessage, AnUnclosedSectionAndKeysTooLong) {
  KeyMapReading reading = Read(
      "[B\n"
      "[B]\n"
      "Mute = " +
      std::string(300, 'a') + "\n");
  const std::string path(kPath);
  EXPECT_EQ(ProblemsMessage(kPath, reading.problems, true, kEnglishTexts).View(),
            kHeading + "\n" + path +
                ", line 1:\n"
                "    [B\n"
                "A section line must end with \"]\".\n"
                "The lines up to the next section are ignored.\n"
                "\n" +
                path +
                ", line 3:\n"
                "    Mute = " +
                std::string(73, 'a') +
                "…\n"
                "The keys are 300 bytes long; at most 256 are allowed.\n"
                "Mute in [B] sends its built-in keys instead: +{RIGHT}\n"
                "\n" +
                kClosing);
}

TEST(KeyMapStartCheckMessage, CountOfProblemsNotShown) {
  std::string file = "[A]\n";
  for (int i = 0; i < 9; ++i) file += "bad\n";
  // Copied into a string because the message is a temporary: a view of it would dangle after this
  // statement.
  const std::string message(
      ProblemsMessage(kPath, Read(file).problems, true, kEnglishTexts).View());
  EXPECT_NE(message.find(", line 9:\n"), std::string::npos);
  EXPECT_EQ(message.find(", line 10:\n"), std::string::npos);
  EXPECT_NE(message.find("\n\n1 more problem is not shown.\n\n"), std::string::npos);
}

// Without problems the text is entirely empty, with neither heading nor closing line, whether the
// file was applied or not.
TEST(KeyMapStartCheckMessage, NoneWithoutProblems) {
  for (const bool applied : {true, false}) {
    EXPECT_EQ(
        ProblemsMessage(kPath, Read("[A]\nMute = m\n").problems, applied, kEnglishTexts).View(),
        "");
  }
}

// A file saved while the program runs applies whole or not at all: its message names each
// problem, says nothing of what is used instead, and that the keys from before stay.
TEST(KeyMapStartCheckMessage, AFileNotAppliedKeepsTheKeysFromBefore) {
  const KeyMapReading reading = Read("[Default]\nVolumeDwn = {PGDN}\n");
  const std::string path(kPath);
  EXPECT_EQ(ProblemsMessage(kPath, reading.problems, false, kEnglishTexts).View(),
            "The key map file has problems. The keys from before stay until it is saved without "
            "problems.\n"
            "\n" +
                path +
                ", line 2:\n"
                "    VolumeDwn = {PGDN}\n"
                "Unknown button \"VolumeDwn\": the buttons are VolumeDown, VolumeUp, Mute and "
                "Button255.\n");
}

// Sections are matched on the whole file name; one that no file can have is reported as such.
TEST(KeyMapStartCheckMessage, AProgramNameLongerThanAFileName) {
  // 252 characters and the 4 of ".exe" make 256, one more than the 255 that a Windows file name
  // can have.
  const std::string name = std::string(252, 'n') + ".exe";
  const KeyMapReading reading = Read("[" + name + "]\nMute = x\n");
  // The refused section takes no place among the programs.
  EXPECT_EQ(reading.table.ProgramCount(), 0u);
  const std::string message(ProblemsMessage(kPath, reading.problems, true, kEnglishTexts).View());
  // Line and name are cut separately, each after 80 characters. The quoted line spends one of them
  // on its bracket and shows 79 n; the name shows 80, and its brackets are added around the cut
  // text.
  EXPECT_NE(message.find(", line 1:\n    [" + std::string(79, 'n') +
                         "…\n"
                         "\"[" +
                         std::string(80, 'n') +
                         "…]\" is too long for a file name.\n"
                         "The lines of this section are ignored.\n"),
            std::string::npos)
      << message;
  EXPECT_EQ(message.find("line 2"), std::string::npos) << "the section's lines are ignored";
}

// A message is put together from the heading with the path, a reason and a last sentence.
// Unreadable has no reason line, so the last sentence follows the heading directly.
TEST(KeyMapStartCheckMessage, AFileThatCannotBeRead) {
  const std::string heading = "The key map file cannot be read:\n" + std::string(kPath) + "\n";
  const std::string builtIn = "NUBRIC runs with its built-in keys.";
  const std::string before = "The keys from before stay until it is saved again.";
  const std::string japanese =
      "キー割り当てファイルを読み込めません:\n" + std::string(kPath) + "\n";
  const struct {
    FileStatus failure;
    // Chooses the last sentence: at start the built-in keys are used, later the keys from before
    // stay.
    bool atStart;
    const Texts& texts;
    std::string message;
  } cases[] = {
      {FileStatus::AccessDenied, true, kEnglishTexts, heading + "Access is denied.\n" + builtIn},
      {FileStatus::InUse, true, kEnglishTexts,
       heading + "Another program has it open.\n" + builtIn},
      {FileStatus::IsFolder, true, kEnglishTexts, heading + "It is a folder.\n" + builtIn},
      {FileStatus::TooLarge, true, kEnglishTexts,
       heading + "It is larger than 64 KiB.\n" + builtIn},
      {FileStatus::Unreadable, true, kEnglishTexts, heading + builtIn},
      {FileStatus::InUse, false, kEnglishTexts,
       heading + "Another program has it open.\n" + before},
      {FileStatus::Unreadable, false, kEnglishTexts, heading + before},
      {FileStatus::AccessDenied, true, kJapaneseTexts,
       japanese + "アクセスが拒否されました。\nNUBRIC は組み込みのキーで動作します。"},
      {FileStatus::InUse, false, kJapaneseTexts,
       japanese + "ほかのプログラムがファイルを開いています。\nもう一度保存されるまで、前のキーを"
                  "そのまま使います。"},
      {FileStatus::IsFolder, true, kJapaneseTexts,
       japanese + "これはフォルダーです。\nNUBRIC は組み込みのキーで動作します。"},
      {FileStatus::TooLarge, false, kJapaneseTexts,
       japanese + "ファイルが 64 KB より大きくなっています。\nもう一度保存されるまで、前のキーを"
                  "そのまま使います。"},
      {FileStatus::Unreadable, true, kJapaneseTexts,
       japanese + "NUBRIC は組み込みのキーで動作します。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.failure));
    EXPECT_EQ(FileFailureMessage(kPath, c.failure, c.atStart, c.texts).View(), c.message);
  }
}

// A save with a problem, for a Japanese user: the heading says that the keys from before stay,
// and each problem only what is wrong.
TEST(KeyMapStartCheckMessage, AFileNotAppliedInJapanese) {
  const KeyMapReading reading = Read("[Default]\nVolumeDwn = {PGDN}\n");
  // The Japanese texts put the line number after the path in their own word order, while the
  // quoted line and the button names stay as they are.
  EXPECT_EQ(ProblemsMessage(kPath, reading.problems, false, kJapaneseTexts).View(),
            "キー割り当てファイルに問題があります。問題のないファイルが保存されるまで、前のキーを"
            "そのまま使います。\n"
            "\n" +
                std::string(kPath) +
                " の 2 行目:\n"
                "    VolumeDwn = {PGDN}\n"
                "知らないボタン「VolumeDwn」です。ボタンは VolumeDown、VolumeUp、Mute、Button255 "
                "です。\n");
}

}  // namespace
}  // namespace nubric::keymap
