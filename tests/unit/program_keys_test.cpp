// Keys per program: the sections that name a program, the precedence of a program's entry over
// the mode's and the built-in keys, the cache of the program in front, and the start-up check of
// the programs' entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "fake/fake_ansi_code_page.h"
#include "fake/fake_foreground_windows.h"
#include "key_map_dump.h"
#include "keymap/key_map_parser.h"
#include "keymap/key_map_reload.h"
#include "keymap/key_map_start_check.h"
#include "keymap/shown_text.h"
#include "main_window_on_fake.h"
#include "platform_fakes.h"
#include "remap/program_in_front.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

// Where the tests put the key map file in the fake file system; the start-up notice quotes the
// same path.
const std::string kProgramFile = "C:\\Program Files\\NUBRIC\\nubric.ini";

// A section names a program when it ends in ".exe", in any letter case, with at least one
// character before it. "reader.exe.txt" has the ending only in its middle and is neither kind.
TEST(ProgramSections, ProgramModeOrUnknown) {
  const struct {
    const char* section;
    bool mode;
    bool program;
  } cases[] = {
      {"Default", true, false},
      {"a", true, false},
      {"B", true, false},
      {"reader.exe", false, true},
      {"SumatraPDF.EXE", false, true},
      {"my reader.Exe", false, true},
      {"x.exe", false, true},
      {".exe", false, false},
      {"exe", false, false},
      {"reader.ex", false, false},
      {"reader.exe.txt", false, false},
      {"reader", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    EXPECT_EQ(keymap::FindMode(c.section).has_value(), c.mode);
    EXPECT_EQ(keymap::IsProgramName(c.section), c.program);
  }
}

// Reads the text as a key map file and renders the result: the entries first, grouped by section,
// then the problems by line. One string so covers both what was taken and what was reported.
std::string Dumped(const std::string& file) {
  const keymap::FakeAnsiCodePage codePage;
  return keymap::Dump(keymap::ReadKeyMap(file, codePage));
}

TEST(ProgramSections, ReadAsTheirOwnSectionsInAnyLetterCase) {
  EXPECT_EQ(Dumped("[Default]\n"
                   "VolumeDown = {DOWN}\n"
                   "[SumatraPDF.exe]\n"
                   "VolumeDown = {PGDN}\n"
                   "[ firefox.exe ]\n"
                   "Mute = {DOWN 3}\n"
                   "[sumatrapdf.EXE]\n"
                   "VolumeUp = {PGUP}\n"
                   "volumedown = {END}\n"
                   "[reader]\n"
                   "Mute = x\n"),
            "[Default] VolumeDown = {DOWN}  (line 2)\n"
            "[SumatraPDF.exe] VolumeDown = {PGDN}  (line 4)\n"
            "[SumatraPDF.exe] VolumeUp = {PGUP}  (line 8)\n"
            "[firefox.exe] Mute = {DOWN 3}  (line 6)\n"
            "line 9: [SumatraPDF.exe] VolumeDown again, line 4 counts\n"
            "line 10: unknown section \"reader\"\n");
}

TEST(ProgramSections, AProgramsProblemsNameItsSection) {
  EXPECT_EQ(Dumped("[reader.exe]\n"
                   "Mute = \xC3\xA9\n"
                   "Mute = x\n"
                   "Foo = y\n"),
            "line 2: [reader.exe] Mute has U+00E9\n"
            "line 3: [reader.exe] Mute again, line 2 counts\n"
            "line 4: unknown button \"Foo\"\n");
}

TEST(ProgramSections, AtMostSoManyPrograms) {
  std::string file;
  for (std::size_t i = 0; i <= kMaxPrograms; ++i) {
    file += "[p" + std::to_string(i) + ".exe]\nMute = x\n";
  }
  file += "[p0.exe]\nVolumeUp = y\n";
  const keymap::FakeAnsiCodePage codePage;
  const keymap::KeyMapReading reading = keymap::ReadKeyMap(file, codePage);
  EXPECT_EQ(reading.table.ProgramCount(), kMaxPrograms);
  // An ASSERT, since the next line reads the first problem and needs one to be there.
  ASSERT_EQ(reading.problems.Count(), 1u);
  EXPECT_EQ(keymap::Described(reading.problems.Kept()[0]),
            "line 65: too many programs: \"p32.exe\"");
  EXPECT_EQ(reading.table.Entry(EntryName{RemapMode::Default, Button::VolumeUp, 0}).line, 68u);
}

// A program is its whole file name: two names that share their first 81 characters are two
// programs, each with its own keys; a name longer than a file name can be is reported on its
// line and takes none of the places of the programs.
TEST(ProgramSections, AProgramIsItsWholeName) {
  const std::string shared(80, 'p');
  // 252 characters and ".exe" make 256, one more than a file name may have.
  const std::string longName = std::string(252, 'q') + ".exe";
  std::string file = "[" + shared + "1.exe]\nMute = x\n[" + shared + "2.exe]\nMute = y\n[" +
                     longName + "]\nMute = z\n";
  // Two programs have places already; these fill all the others but one. With 32 places they are
  // p2 to p30, 29 programs, and the name below takes the 32nd. Had the too long name used up a
  // place, that last one would be refused.
  for (std::size_t i = 2; i + 1 < kMaxPrograms; ++i) {
    file += "[p" + std::to_string(i) + ".exe]\nMute = w\n";
  }
  file += "[" + std::string(251, 'r') + ".exe]\nMute = v\n";  // 255 characters: the last place
  const keymap::FakeAnsiCodePage codePage;
  const keymap::KeyMapReading reading = keymap::ReadKeyMap(file, codePage);
  const KeyTable& table = reading.table;
  ASSERT_EQ(table.ProgramCount(), kMaxPrograms);
  EXPECT_EQ(table.ProgramName(0), shared + "1.exe");
  EXPECT_EQ(table.ProgramName(1), shared + "2.exe");
  EXPECT_EQ(table.ProgramName(kMaxPrograms - 1), std::string(251, 'r') + ".exe");
  // The shown form is cut to the 80 p's and an ellipsis, so both programs would look the same in a
  // message. The table must keep the full names to tell them apart.
  EXPECT_EQ(keymap::ToShownText(table.ProgramName(0)).View(), shared + "…");
  ASSERT_EQ(reading.problems.Count(), 1u);
  EXPECT_EQ(reading.problems.Kept()[0].kind, keymap::ProblemKind::NameTooLong);
  EXPECT_EQ(reading.problems.Kept()[0].line, 5u);

  EXPECT_STREQ(
      table.Action(RemapMode::Default, Button::Mute, table.FindProgram(shared + "1.EXE")).keys,
      "x");
  EXPECT_STREQ(
      table.Action(RemapMode::Default, Button::Mute, table.FindProgram(shared + "2.exe")).keys,
      "y");
  // The shortened form is for display only and finds no program.
  EXPECT_EQ(table.FindProgram(shared + "…"), kNoProgram);
}

// The whole name counts in UTF-16 units, as the system counts a file name: 255 at most, a
// character beyond the first 65,536 two of them.
TEST(ProgramSections, ANamesLengthInUtf16Units) {
  // Four bytes in UTF-8 but two units in UTF-16, so neither bytes nor characters give the right
  // length. With 249 letters and ".exe" it comes to 2 + 249 + 4 = 255 units, which just fits.
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600: two units
  const struct {
    std::string name;
    bool program;
  } cases[] = {
      {std::string(251, 'a') + ".exe", true},
      {std::string(252, 'a') + ".exe", false},
      {emoji + std::string(249, 'a') + ".exe", true},
      {emoji + std::string(250, 'a') + ".exe", false},
      {[] {
         std::string name;
         // 251 of these and ".exe" are 255 units but 757 bytes, so a limit counted in bytes would
         // refuse the name.
         for (int i = 0; i < 251; ++i) name += "\xE3\x81\x82";  // あ: one unit, three bytes
         return name + ".exe";
       }(),
       true},
  };
  const keymap::FakeAnsiCodePage codePage;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.size());
    const keymap::KeyMapReading reading =
        keymap::ReadKeyMap("[" + c.name + "]\nMute = x\n", codePage);
    EXPECT_EQ(reading.table.ProgramCount(), c.program ? 1u : 0u);
    if (c.program) {
      EXPECT_EQ(reading.table.ProgramName(0), c.name);
    }
  }
}

TEST(ProgramKeyTable, AProgramsActionComesBeforeTheModesAndTheModesBeforeTheBuiltIn) {
  KeyTable table;
  table.SetEntry({RemapMode::Default, Button::VolumeUp}, "{PGUP}", 3, "VolumeUp = {PGUP}");
  const int reader = table.AddProgram("reader.exe");
  // The entry is set under Default, but a program's keys hold in every mode, as the OptionB case
  // below shows. The mode's own entry above holds in Default only: OptionA gets the built-in {UP}.
  table.SetEntry({RemapMode::Default, Button::VolumeDown, reader}, "{PGDN}", 7,
                 "VolumeDown = {PGDN}");
  const struct {
    const char* what;
    RemapMode mode;
    Button button;
    int program;
    const char* keys;
    std::int32_t sends;
    std::uint32_t line;  // of the entry in force; 0: built in
  } cases[] = {
      {"the program's own", RemapMode::Default, Button::VolumeDown, reader, "{PGDN}", 1, 7},
      {"the program's own in every mode", RemapMode::OptionB, Button::VolumeDown, reader, "{PGDN}",
       1, 7},
      {"not the program's: the mode's entry", RemapMode::Default, Button::VolumeUp, reader,
       "{PGUP}", 1, 3},
      {"not the program's nor the mode's: built in", RemapMode::Default, Button::Mute, reader,
       "{DOWN}", 5, 0},
      {"another mode: its built-in keys", RemapMode::OptionA, Button::VolumeUp, reader, "{UP}", 1,
       0},
      {"no program: the mode's", RemapMode::Default, Button::VolumeDown, kNoProgram, "{DOWN}", 1,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyAction action = table.Action(c.mode, c.button, c.program);
    EXPECT_STREQ(action.keys, c.keys);
    EXPECT_EQ(action.sends, c.sends);
    const KeyEntry* entry = table.EntryInForce(c.mode, c.button, c.program);
    EXPECT_EQ(entry != nullptr ? entry->line : 0u, c.line);
  }
  EXPECT_EQ(table.FindProgram("READER.EXE"), reader);
  EXPECT_EQ(table.FindProgram("reader.exe.exe"), kNoProgram);
  EXPECT_EQ(table.FindProgram(""), kNoProgram);

  // The version has to change with a replacement, since it is how a holder of an earlier lookup
  // can tell that its program number no longer applies.
  const std::uint32_t version = table.Version();
  table.Replace(KeyTable{});
  EXPECT_NE(table.Version(), version);
  EXPECT_EQ(table.ProgramCount(), 0u);
  EXPECT_EQ(table.FindProgram("reader.exe"), kNoProgram);
  EXPECT_STREQ(table.Action(RemapMode::Default, Button::VolumeUp, kNoProgram).keys, "{UP}");
}

// The cache: a press in the window of the last one asks only which window is in front.
TEST(ProgramInFront, CachedPerForegroundWindow) {
  FakeForegroundWindows fake;
  KeyTable table;
  const int reader = table.AddProgram("reader.exe");
  // The window reports "Reader.exe" and the table holds "reader.exe", so the lookup has to fold
  // the letter case here too.
  fake.programOfWindow = {{0x10, "Reader.exe"}, {0x20, "browser.exe"}};
  ProgramInFront inFront(fake);
  // One ProgramInFront serves all steps, and both query records add up over them. Only the last
  // window is remembered: going from 0x10 to 0x20 and back asks for the name of 0x10 a second
  // time. A failed lookup is remembered as well, so 0x30 is asked about once.
  const struct {
    const char* what;
    std::uintptr_t window;
    int program;
    int frontQueries;
    std::vector<std::uintptr_t> nameQueries;
  } steps[] = {
      {"no window in front", 0, kNoProgram, 1, {}},
      {"a window of the program", 0x10, reader, 2, {0x10}},
      {"the same window: no question but which one", 0x10, reader, 3, {0x10}},
      {"another program's window", 0x20, kNoProgram, 4, {0x10, 0x20}},
      {"back to the first: asked again", 0x10, reader, 5, {0x10, 0x20, 0x10}},
      {"the window gone, none in front", 0, kNoProgram, 6, {0x10, 0x20, 0x10}},
      {"a window whose program cannot be found out", 0x30, kNoProgram, 7, {0x10, 0x20, 0x10, 0x30}},
      {"... is not asked about again", 0x30, kNoProgram, 8, {0x10, 0x20, 0x10, 0x30}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    fake.windowInFront = step.window;
    EXPECT_EQ(inFront.Find(table), step.program);
    EXPECT_EQ(fake.windowInFrontQueries, step.frontQueries);
    EXPECT_EQ(fake.programFileNameQueries, step.nameQueries);
  }
}

TEST(ProgramInFront, ATableAppliedAnewIsLookedUpAnew) {
  FakeForegroundWindows fake;
  KeyTable table;
  table.AddProgram("browser.exe");
  table.AddProgram("reader.exe");
  fake.programOfWindow = {{0x10, "reader.exe"}};
  fake.windowInFront = 0x10;
  ProgramInFront inFront(fake);
  EXPECT_EQ(inFront.Find(table), 1);
  KeyTable newer;
  newer.AddProgram("reader.exe");
  table.Replace(std::move(newer));
  // The window is the same, but reader.exe has moved from number 1 to 0. The remembered 1 would be
  // past the end of the new table, which holds one program.
  EXPECT_EQ(inFront.Find(table), 0);
  EXPECT_EQ(fake.programFileNameQueries.size(), 2u);
}

TEST(ProgramInFront, ATableWithoutProgramsAsksNothing) {
  FakeForegroundWindows fake;
  fake.windowInFront = 0x10;
  fake.programOfWindow = {{0x10, "reader.exe"}};
  const KeyTable table;
  ProgramInFront inFront(fake);
  EXPECT_EQ(inFront.Find(table), kNoProgram);
  // With no program in the table the answer is known beforehand, so not even the window in front
  // is asked for.
  EXPECT_EQ(fake.windowInFrontQueries, 0);
  EXPECT_TRUE(fake.programFileNameQueries.empty());
}

// The main window after its first show with a key map file beside the program.
struct Started : MainWindowOnFake {
  // Files, command line and windows must be in place before OnFirstShow, which reads the map and
  // the options. An empty text puts no file there at all, rather than an empty one.
  explicit Started(const std::string& file, const char* commandLine = "nubric.exe") {
    if (!file.empty()) fake.files.byPath[kProgramFile] = {FileStatus::Read, file};
    fake.commandLine.text = commandLine;
    fake.foregroundWindows.programOfWindow = {
        {0x10, "reader.exe"}, {0x20, "browser.exe"}, {0x30, "paint.exe"}};
    window.OnFirstShow();
  }
  // The keys a press of the button sends in the window.
  std::string Press(Button button, std::uintptr_t inFront) {
    fake.foregroundWindows.windowInFront = inFront;
    // The qualified name is needed because this overload hides the one of the base, which moves
    // the clock on 10 s and sends the press.
    return MainWindowOnFake::Press(button);
  }
};

// The first three match the windows Started sets up. 0x40 is left out there, so its program cannot
// be found out.
constexpr std::uintptr_t kReader = 0x10, kBrowser = 0x20, kPaint = 0x30, kUnknown = 0x40;
const std::string kMap =
    "[Default]\n"
    "VolumeDown = {DOWN}\n"
    "VolumeUp = {PGUP}\n"
    "[reader.exe]\n"
    "VolumeDown = {PGDN}\n"
    "Mute = {END}\n"
    "[Browser.EXE]\n"
    "Button255 = ^z\n";

TEST(KeysPerProgram, TheProgramInFrontTakesItsEntriesAndTheModeTheRest) {
  Started started(kMap);
  // No notice means the map was read without a problem, so the cases below rest on all of its
  // entries.
  EXPECT_TRUE(started.fake.notices.posted.empty());
  // The reader's Mute goes out once because {END} is an entry, which carries its own count; the
  // five sends of the built-in {DOWN} do not pass on to it. The cases change windows back and
  // forth, so a program remembered from an earlier press would show.
  const struct {
    const char* what;
    std::uintptr_t window;
    Button button;
    const char* keys;
  } cases[] = {
      {"reader: its own", kReader, Button::VolumeDown, "down 34, up 34"},
      {"reader: its own mute, sent once", kReader, Button::Mute, "down 35, up 35"},
      {"reader: the mode's entry", kReader, Button::VolumeUp, "down 33, up 33"},
      {"reader: built in", kReader, Button::Key255, "down 8, up 8"},
      {"browser: its own", kBrowser, Button::Key255, "down 17, down 90, up 90, up 17"},
      {"browser: the mode's", kBrowser, Button::VolumeDown, "down 40, up 40"},
      {"a program without a section", kPaint, Button::VolumeDown, "down 40, up 40"},
      {"a program that cannot be found out", kUnknown, Button::VolumeUp, "down 33, up 33"},
      {"no window in front", 0, Button::VolumeDown, "down 40, up 40"},
      {"the next press in the reader", kReader, Button::VolumeDown, "down 34, up 34"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(started.Press(c.button, c.window), c.keys);
  }
}

TEST(KeysPerProgram, InEveryMode) {
  // [A] gives VolumeDown a key of its own, so three candidates compete: in the reader the
  // program's {PGDN} wins, in the browser {HOME} from [A]. Default's {DOWN} plays no part in mode
  // A.
  Started started(kMap + "[A]\nVolumeDown = {HOME}\n", "nubric.exe -A");
  EXPECT_EQ(started.Press(Button::VolumeDown, kReader), "down 34, up 34");
  EXPECT_EQ(started.Press(Button::VolumeDown, kBrowser), "down 36, up 36");
  EXPECT_EQ(started.Press(Button::Mute, kReader), "down 35, up 35");
  // The browser's section has no Mute and neither has [A], so the built-in keys of mode A are
  // left: Shift with the right arrow.
  EXPECT_EQ(started.Press(Button::Mute, kBrowser), "down 16, down 39, up 39, up 16");
}

TEST(KeysPerProgram, WithoutProgramSectionsNoWindowIsAskedAbout) {
  Started started("[Default]\nVolumeDown = {PGDN}\n");
  EXPECT_EQ(started.Press(Button::VolumeDown, kReader), "down 34, up 34");
  EXPECT_EQ(started.fake.foregroundWindows.windowInFrontQueries, 0);
  // The same with no key map file at all, where the built-in keys apply.
  Started without("");
  EXPECT_EQ(without.Press(Button::VolumeDown, kReader), "down 40, up 40");
  EXPECT_EQ(without.fake.foregroundWindows.windowInFrontQueries, 0);
}

// A button that no section names sends the mode's keys everywhere: its press asks nothing.
TEST(KeysPerProgram, AButtonNoSectionNamesAsksNoWindow) {
  Started started(kMap);
  EXPECT_EQ(started.Press(Button::VolumeUp, kReader), "down 33, up 33");
  // The map does have program sections, but none of them names VolumeUp, so the question is
  // decided per button and not per table.
  EXPECT_EQ(started.fake.foregroundWindows.windowInFrontQueries, 0);
  EXPECT_EQ(started.Press(Button::VolumeDown, kReader), "down 34, up 34");
  EXPECT_EQ(started.Press(Button::Key255, kBrowser), "down 17, down 90, up 90, up 17");
  // One question for each of the two presses above, whose buttons a section names. The browser has
  // no VolumeDown and the reader no Button255; one section naming the button is enough to ask.
  EXPECT_EQ(started.fake.foregroundWindows.windowInFrontQueries, 2);
}

// Mute then the 255 key within 500 ms switches the remapping whatever either sends in the
// program in front; the 255 key of the gesture sends nothing.
TEST(KeysPerProgram, TheToggleGestureIsUnchanged) {
  Started started(kMap);
  started.Press(Button::Mute, kBrowser);
  started.fake.keyboard.ClearLog();
  started.fake.clock.tick += 100;
  // The handler is called directly, since Press would put 10 s between the two buttons and the
  // gesture would be over. The browser has ^z on this button, and even that must not be sent.
  started.window.OnHotKey(started.fake.hotKeys.IdOf(Button::Key255), started.fake.clock.tick);
  EXPECT_EQ(started.fake.log.Log({"caption"}), "caption toggle-banner OFF");
  EXPECT_EQ(started.fake.keyboard.Keys(), "");

  started.fake.clock.tick += 3000;
  // The second gesture starts while the remapping is off and has to be recognised all the same,
  // this time in a program with its own Mute.
  started.Press(Button::Mute, kReader);  // its own mute: {END}
  // The fakes share one log, so this also drops the earlier "caption" call, and the check below
  // sees ON alone.
  started.fake.keyboard.ClearLog();
  started.fake.clock.tick += 100;
  started.window.OnHotKey(started.fake.hotKeys.IdOf(Button::Key255), started.fake.clock.tick);
  EXPECT_EQ(started.fake.log.Log({"caption"}), "caption toggle-banner ON");
  EXPECT_EQ(started.fake.keyboard.Keys(), "");
}

// The start-up check covers the programs' entries in any mode: a program's entry with a problem
// falls back to what the mode gives, and the message says so.
TEST(KeysPerProgram, TheStartUpCheckCoversThePrograms) {
  // {DOWN 501} means 501 presses with a down and an up each, 1002 key events and so over the limit
  // of 1000. Button255 has no fault and must stay in force beside the two entries that are taken
  // out.
  const std::string file =
      "[Default]\n"
      "VolumeUp = {PGUP}\n"
      "[reader.exe]\n"
      "VolumeUp = {DOWN 501}\n"
      "Mute = q\n"
      "Button255 = {HOME}\n";
  PlatformFakes fake;
  fake.files.byPath[kProgramFile] = {FileStatus::Read, file};
  fake.commandLine.text = "nubric.exe -B";
  // -1 is the answer for a character the layout cannot type. Only q is affected, so Mute = q fails
  // the check and the other entries do not.
  fake.keyboard.layout = [](char ch) {
    return ch == 'q' ? std::int16_t{-1} : UsLayoutVkKeyScan(ch);
  };
  fake.foregroundWindows.programOfWindow = {{kReader, "reader.exe"}};
  MainWindow window{fake.Bundle()};
  window.OnFirstShow();
  ASSERT_EQ(fake.notices.posted.size(), 1u);
  const std::string& notice = fake.notices.posted.front();
  EXPECT_NE(
      notice.find(kProgramFile + ", line 4:\n    VolumeUp = {DOWN 501}\n"
                                 "The value sends 1002 key events at each press; at most 1000 "
                                 "are allowed.\n"
                                 "VolumeUp in [reader.exe] sends the mode's keys instead.\n"),
      std::string::npos)
      << notice;
  EXPECT_NE(notice.find(kProgramFile + ", line 5:\n    Mute = q\n"
                                       "The keyboard layout in use cannot type a character of the "
                                       "value (範囲チェックエラー).\n"
                                       "Mute in [reader.exe] sends the mode's keys instead.\n"),
            std::string::npos)
      << notice;
  EXPECT_TRUE(fake.keyboard.Keys().empty()) << "the check sent nothing";

  fake.foregroundWindows.windowInFront = kReader;
  // Each press comes 10 s after the last, so that Mute followed by the 255 key does not count as
  // the toggle gesture.
  const auto press = [&](Button button) {
    fake.keyboard.ClearLog();
    fake.clock.tick += 10000;
    window.OnHotKey(fake.hotKeys.IdOf(button), fake.clock.tick);
    return fake.keyboard.Keys();
  };
  // The program runs in mode B, so the fallback is B's built-in {UP} and not the {PGUP} that
  // [Default] sets.
  EXPECT_EQ(press(Button::VolumeUp), "down 38, up 38") << "[B] has no VolumeUp: built in";
  EXPECT_EQ(press(Button::Mute), "down 16, down 39, up 39, up 16") << "[B]'s built-in mute";
  EXPECT_EQ(press(Button::Key255), "down 36, up 36");
}

// Loading the key map again replaces all of it: the programs of the earlier file are gone.
TEST(KeysPerProgram, LoadingAgainReplacesTheWholeMap) {
  FakeFiles files;
  FakeFolderWatch watch;
  FakeKeyboard keyboard;
  const keymap::FakeAnsiCodePage codePage;
  files.byPath[kProgramFile] = {FileStatus::Read, kMap};
  KeyTable table;
  // The reload fills the table it is handed here, so the checks below read that same object after
  // every load.
  keymap::KeyMapReload reload(files, watch, codePage, keyboard, kEnglishTexts, table);
  EXPECT_TRUE(reload.Start(RemapMode::Default, 0).message.Empty());
  EXPECT_EQ(table.ProgramCount(), 2u);
  files.byPath[kProgramFile] = {FileStatus::Read, "[paint.exe]\nButton255 = ^z\n"};
  // Nothing reports the change to the file in this test; this call alone leads to the new reading.
  EXPECT_TRUE(reload.WaitOver(1000).settled);
  EXPECT_EQ(table.ProgramCount(), 1u);
  EXPECT_EQ(table.FindProgram("reader.exe"), kNoProgram);
  EXPECT_FALSE(table.AnyProgramEntry(Button::VolumeDown));
  EXPECT_TRUE(table.AnyProgramEntry(Button::Key255));
  EXPECT_STREQ(
      table.Action(RemapMode::Default, Button::Key255, table.FindProgram("paint.exe")).keys, "^z");
  // The {PGUP} of the first file's [Default] is gone too: a load leaves no mode entry behind, not
  // only no program.
  EXPECT_STREQ(table.Action(RemapMode::Default, Button::VolumeUp, kNoProgram).keys, "{UP}");
  // A file that has been removed counts as an empty map: the load settles, and the keys of the
  // last file do not stay in force.
  files.byPath.clear();
  EXPECT_TRUE(reload.WaitOver(2000).settled);
  EXPECT_EQ(table.ProgramCount(), 0u);
  EXPECT_FALSE(table.AnyProgramEntry(Button::Key255));
}

}  // namespace
}  // namespace nubric
