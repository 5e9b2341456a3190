/*
 * Follows a key map file from the search for it to the key events a button sends. The first tests
 * run the search alone on fake files; the later ones put the file's text into the fakes, give the
 * main window its first show and then press buttons. The fakes write their calls to a log, so
 * comparing it whole checks the order of the steps and the absence of others. The file, the
 * command line and the layout are set before the first show. The start-up notice is checked for
 * its text, its number and its time.
 */
#include "keymap/user_key_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keymap/key_map_reload.h"
#include "keymap/key_map_start_check.h"
#include "main_window_on_fake.h"
#include "platform_fakes.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace nubric {
namespace {

// The folder that the cases below give as userDataFolder, with \NUBRIC\nubric.ini added by the
// search.
const std::string kUserFile = "C:\\Users\\aki\\AppData\\Roaming\\NUBRIC\\nubric.ini";
const std::string kProgramFile = "C:\\Program Files\\NUBRIC\\nubric.ini";

TEST(FindKeyMapFile, TheUsersFolderFirstThenBesideTheProgram) {
  using Files = std::map<std::string, FakeFiles::File>;
  const FakeFiles::File text{FileStatus::Read, "[A]\n"};
  const FakeFiles::File folder{FileStatus::IsFolder, ""};
  const struct {
    const char* what;
    std::string userDataFolder;
    Files files;
    // The paths tried, in order: a single entry proves that the search ended at the first one it
    // found.
    std::vector<std::string> read;
    std::string path;
    FileStatus status;
  } cases[] = {
      {"none",
       "C:\\Users\\aki\\AppData\\Roaming",
       {},
       {kUserFile, kProgramFile},
       "",
       FileStatus::Missing},
      {"beside the program",
       "C:\\Users\\aki\\AppData\\Roaming",
       {{kProgramFile, text}},
       {kUserFile, kProgramFile},
       kProgramFile,
       FileStatus::Read},
      {"both: the user's wins",
       "C:\\Users\\aki\\AppData\\Roaming",
       {{kUserFile, text}, {kProgramFile, text}},
       {kUserFile},
       kUserFile,
       FileStatus::Read},
      {"a folder of that name is found, and hides the other",
       "C:\\Users\\aki\\AppData\\Roaming",
       {{kUserFile, folder}, {kProgramFile, text}},
       {kUserFile},
       kUserFile,
       FileStatus::IsFolder},
      {"no %APPDATA%: beside the program only",
       "",
       {{kProgramFile, text}},
       {kProgramFile},
       kProgramFile,
       FileStatus::Read},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new fake for each case, so that read lists the paths of this search alone.
    FakeFiles fake;
    fake.userDataFolder = c.userDataFolder;
    fake.byPath = c.files;
    const keymap::KeyMapFile file = keymap::FindKeyMapFile(fake);
    EXPECT_EQ(fake.read, c.read);
    EXPECT_EQ(file.path.View(), c.path);
    EXPECT_EQ(file.status, c.status);
    // Bytes come only with the status Read; a folder or a missing file leaves them empty.
    EXPECT_EQ(file.bytes.View(), c.status == FileStatus::Read ? text.bytes : "");
  }
}

TEST(FindKeyMapFile, ALargerFileIsNotRead) {
  FakeFiles fake;
  // One byte over the limit, the smallest size that must be refused. The status has to be TooLarge
  // and not Missing, so the user can be told why the file has no effect.
  fake.byPath[kProgramFile] = {FileStatus::Read, std::string(keymap::kMaxKeyMapFileBytes + 1, ';')};
  EXPECT_EQ(keymap::FindKeyMapFile(fake).status, FileStatus::TooLarge);
}

// The main window after its first show with a key map file beside the program.
struct StartedWithFile : MainWindowOnFake {
  // An empty text means no file at all, not a file without content. A test that needs another
  // status or path puts it into the fake between the construction and Show().
  explicit StartedWithFile(const std::string& file, const char* commandLine = "nubric.exe") {
    if (!file.empty()) fake.files.byPath[kProgramFile] = {FileStatus::Read, file};
    fake.commandLine.text = commandLine;
  }
  void Show() {
    // The log is copied right after the show, so what timers and presses add later stays out of
    // shownLog.
    window.OnFirstShow();
    shownLog = fake.log.Log();
  }

  std::string shownLog;
};

// Each button first gets an atom, and that atom is the id its hot key is registered under: 49152
// is 0xC000, where string atoms begin. The second number is the virtual-key code: 174 volume down,
// 175 volume up, 173 mute, then 255.
const std::string kRegisterAll =
    "addatom NUBRIC1 49152, register 49152 174, addatom NUBRIC2 49153, register 49153 175, "
    "addatom NUBRIC3 49154, register 49154 173, addatom NUBRIC4 49155, register 49155 255";
// The icon comes once the buttons work, then the window goes out of sight.
const std::string kIconThenOutOfSight =
    "icon on NUBRIC(QV508用) / Remapping ON / Default mode, outofsight main-window";

// Every button sends the built-in keys of the default mode.
void ExpectBuiltInKeys(MainWindowOnFake& started) {
  // The numbers are virtual-key codes: 40 is the Down arrow, 38 the Up arrow and 8 Backspace. The
  // words down and up mean the key pressed and released, not the arrows.
  const std::string down = "down 40, up 40";
  EXPECT_EQ(started.Press(Button::VolumeDown), down);
  EXPECT_EQ(started.Press(Button::VolumeUp), "down 38, up 38");
  EXPECT_EQ(started.Press(Button::Mute),
            down + ", " + down + ", " + down + ", " + down + ", " + down);
  // The 255 button less than 500 ms after mute switches the remapping off instead of sending keys,
  // so this line holds only if Press keeps the two presses further apart than that.
  EXPECT_EQ(started.Press(Button::Key255), "down 8, up 8");
}

TEST(KeyMapAtStart, NoFileLeavesTheBuiltInTableAndTheFirstShowAsItWas) {
  StartedWithFile started("");
  started.Show();
  // The whole log is compared: a notice or a start of the key map timer would show here, as a
  // missing file is no failure and is not waited for.
  EXPECT_EQ(started.shownLog, kRegisterAll + ", " + kIconThenOutOfSight);
  ExpectBuiltInKeys(started);
  EXPECT_EQ(started.Press(Button::Mute),
            "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40");
}

// One notice and the built-in keys: at once for a file that cannot be read for good (a folder
// of that name), after 5 s of reads every 250 ms for a failure that may pass.
TEST(KeyMapAtStart, AnUnreadableFileIsOneNoticeAndTheBuiltInKeys) {
  const struct {
    FileStatus status;
    bool atOnce;
  } cases[] = {
      {FileStatus::IsFolder, true},
      {FileStatus::AccessDenied, false},
      {FileStatus::InUse, false},
      {FileStatus::Unreadable, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    StartedWithFile started("");
    started.fake.files.byPath[kUserFile] = {c.status, ""};
    started.Show();
    // The expected text comes from the function that words the message, so this test fixes when
    // the notice appears and how often, not its wording.
    const std::string notice =
        "notice " +
        std::string(keymap::FileFailureMessage(kUserFile, c.status, true, kEnglishTexts).View());
    if (c.atOnce) {
      EXPECT_EQ(started.shownLog, kRegisterAll + ", " + kIconThenOutOfSight + ", " + notice);
    } else {
      // The retry timer starts before the hot keys are registered, and their registration does not
      // wait for the file: the buttons work with the built-in keys during the retries.
      EXPECT_EQ(started.shownLog,
                "keymaptimer start 250, " + kRegisterAll + ", " + kIconThenOutOfSight);
    }
    // One millisecond before the retries end: a failure that may pass must still be silent, and
    // one reported at once must not be reported again.
    started.Advance(keymap::kKeyMapRetryForMs - 1);
    EXPECT_EQ(started.fake.log.Count("notice"), c.atOnce ? 1u : 0u);
    // Goes well past the end of the retries, several timer periods of 250 ms, so a second notice
    // or a timer left running would show.
    started.Advance(1000);
    EXPECT_EQ(started.fake.log.Log({"notice"}), notice);
    EXPECT_FALSE(started.fake.timers.Due(TimerId::KeyMap));
    ExpectBuiltInKeys(started);
  }
}

TEST(KeyMapAtStart, EachEntryOfTheModeReplacesItsButtonAlone) {
  StartedWithFile started(
      "[Default]\n"
      "VolumeDown = {PGDN}\n"
      "Mute = {UP}\n"
      "[A]\n"
      "VolumeUp = {PGUP}\n");
  started.Show();
  EXPECT_EQ(started.shownLog, kRegisterAll + ", " + kIconThenOutOfSight);
  EXPECT_EQ(started.Press(Button::VolumeDown), "down 34, up 34");
  EXPECT_EQ(started.Press(Button::VolumeUp), "down 38, up 38");  // only [A] maps it
  EXPECT_EQ(started.Press(Button::Mute), "down 38, up 38");      // the user's: sent once
  EXPECT_EQ(started.Press(Button::Key255), "down 8, up 8");
  // Page Down is a navigation key: its scan code and the extended flag, as every key gets.
  ASSERT_FALSE(started.fake.keyboard.keyEvents.empty());
  // The last press was the 255 button's, so Page Down is pressed again to have its events at the
  // head of the list.
  started.Press(Button::VolumeDown);
  // The 3 of the numeric keypad has the scan code 0x51 too; only the extended flag tells the two
  // keys apart, so both are checked.
  EXPECT_EQ(started.fake.keyboard.keyEvents[0].scanCode, 0x51);
  EXPECT_TRUE(started.fake.keyboard.keyEvents[0].extended);
}

TEST(KeyMapAtStart, TheOptionsModeTakesItsSection) {
  // The section and the button are in lower case on purpose: names match whatever their case. The
  // {DEL} of [Default] must not reach mode A.
  StartedWithFile started(
      "[Default]\n"
      "Button255 = {DEL}\n"
      "[a]\n"
      "button255 = ^z\n",
      "nubric.exe -a");
  started.Show();
  EXPECT_EQ(started.Press(Button::Key255), "down 17, down 90, up 90, up 17");
  // Mute has no entry in [a], so it sends mode A's own built-in keys, Shift (16) with the Right
  // arrow (39), and not the five Downs of the default mode.
  EXPECT_EQ(started.Press(Button::Mute), "down 16, down 39, up 39, up 16");
}

TEST(KeyMapAtStart, AnEmptyValueSendsNothingAndMuteStillSetsItsTick) {
  // An entry with no value is not the same as no entry: the first silences the button, the second
  // leaves it the built-in keys.
  StartedWithFile started("[Default]\nMute =\nButton255=\n");
  started.Show();
  EXPECT_EQ(started.Press(Button::Mute), "");
  EXPECT_EQ(started.Press(Button::Key255), "");
  // The empty mute set the gesture's time when its sending ended: the 255 button 499 ms later
  // switches the remapping off, 500 ms later it sends its own (empty) keys.
  for (const std::uint32_t after : {499u, 500u}) {
    SCOPED_TRACE(after);
    // Each gap needs a window of its own, since the one of 499 ms leaves the remapping off.
    StartedWithFile gesture("[Default]\nMute =\nButton255=\n");
    gesture.Show();
    gesture.Press(Button::Mute);
    gesture.fake.clock.tick += after;
    gesture.fake.keyboard.ClearLog();
    // The hot key is delivered directly, under the id it was registered with and at the tick set
    // above, so that the gap since mute is exact.
    gesture.window.OnHotKey(gesture.fake.hotKeys.IdOf(Button::Key255), gesture.fake.clock.tick);
    EXPECT_EQ(gesture.fake.log.Log({"caption"}), after < 500 ? "caption toggle-banner OFF" : "");
  }
  // The button is still taken: its hot key stays registered.
  EXPECT_EQ(started.fake.hotKeys.registrations.size(), 4u);
}

// The reader's problems and the dry run's in one notice, posted after the hot keys are taken;
// the dry run itself sends nothing. The layout has no "q".
TEST(KeyMapAtStart, ProblemsAndDryRunFailuresInOneNoticeAfterTheHotKeys) {
  const std::string file =
      "[Default]\n"
      "VolumeDwn = {PGDN}\n"
      "VolumeUp = {PGUP}\n"
      "Button255 = ^q\n"
      "[B]\n"
      "Mute = q\n";
  StartedWithFile started(file);
  // VkKeyScan answers -1 for a character that no key of the layout types.
  started.fake.keyboard.layout = [](char ch) {
    return ch == 'q' ? std::int16_t{-1} : UsLayoutVkKeyScan(ch);
  };
  started.Show();

  // A keyboard apart from the window's: the check below runs on it, and its empty key log at the
  // end shows that the dry run sent nothing.
  FakeKeyboard layout;
  layout.layout = started.fake.keyboard.layout;
  const keymap::KeyMapReading reading =
      keymap::CheckKeyMap(file, started.fake.codePage, layout, RemapMode::Default);
  // The q in [B] cannot be typed on this layout either, yet it is not counted: the dry run is
  // asked for the default mode.
  ASSERT_EQ(reading.problems.Count(), 2u);  // the unknown button; ^q on this layout
  const std::string notice(
      keymap::ProblemsMessage(kProgramFile, reading.problems, true, kEnglishTexts).View());
  EXPECT_EQ(started.shownLog, kRegisterAll + ", " + kIconThenOutOfSight + ", notice " + notice);
  EXPECT_NE(notice.find(kProgramFile + ", line 2:\n    VolumeDwn = {PGDN}\n"), std::string::npos);
  EXPECT_NE(notice.find(kProgramFile + ", line 4:\n    Button255 = ^q\n"), std::string::npos);
  EXPECT_NE(notice.find("Button255 in [Default] sends its built-in keys instead: {BS}"),
            std::string::npos);
  EXPECT_EQ(started.fake.log.Count("notice"), 1u);
  EXPECT_TRUE(layout.Keys().empty());

  // A problem costs only its own entry: the good line between the two bad ones still takes effect.
  EXPECT_EQ(started.Press(Button::VolumeUp), "down 33, up 33");
  EXPECT_EQ(started.Press(Button::Key255), "down 8, up 8");
}

// On a layout with AltGr the start-up check's dry run holds Ctrl and Alt around the key as a
// press does, and a character whose shift state has another bit is a range error at start.
TEST(KeyMapAtStart, AltGrCharactersAreCheckedAsTheyAreSent) {
  const std::string file =
      "[Default]\n"
      "Button255 = @\n"
      "Mute = a#\n";
  StartedWithFile started(file);
  // The low byte of the answer is the key, the high byte the shift state: 1 Shift, 2 Ctrl, 4 Alt.
  // In 0x0651 the state is 6 = 2 + 4 and the key 0x51 = 81, which gives the 17, 18, 81 expected
  // below. In 0x0841 the state is 8, which is none of these three.
  started.fake.keyboard.layout = [](char ch) -> std::int16_t {
    if (ch == '@') return 0x0651;  // AltGr+Q, as on a German layout
    if (ch == '#') return 0x0841;  // Hankaku and A: no key events type it
    return UsLayoutVkKeyScan(ch);
  };
  started.Show();
  ASSERT_EQ(started.fake.log.Count("notice"), 1u);
  const std::string notice = started.fake.notices.posted.front();
  EXPECT_NE(notice.find(kProgramFile + ", line 3:\n    Mute = a#\n"), std::string::npos);
  EXPECT_EQ(notice.find("line 2:"), std::string::npos) << "@ has its key";

  EXPECT_EQ(started.Press(Button::Key255), "down 17, down 18, down 81, up 81, up 18, up 17");
  // The a of a# has a key, but a value is taken whole or not at all: no a is sent before the
  // built-in keys.
  EXPECT_EQ(started.Press(Button::Mute),
            "down 40, up 40, down 40, up 40, down 40, up 40, "
            "down 40, up 40, down 40, up 40")
      << "built in";
}

// A count that would hold the program for hours is found at start, without sending or even
// repeating anything, and the button keeps its built-in keys; up to the limit a value is kept.
TEST(KeyMapAtStart, AValueOfMoreThanAThousandKeyEventsIsRejected) {
  // Each repeat counts twice, down and up: 2147483647 times gives 4294967294 events. Shift adds
  // its own two: 99999999 * 2 + 2 = 200000000. 500 repeats make exactly the 1000 allowed, 501 make
  // 1002.
  const std::string file =
      "[Default]\n"
      "VolumeDown = {DOWN 2147483647}\n"
      "VolumeUp = +{RIGHT 99999999}\n"
      "Mute = {DOWN 500}\n"
      "Button255 = {BS 501}\n";
  StartedWithFile started(file);
  started.Show();
  ASSERT_EQ(started.fake.log.Count("notice"), 1u);
  const std::string notice = started.fake.notices.posted.front();
  EXPECT_NE(
      notice.find(kProgramFile + ", line 2:\n    VolumeDown = {DOWN 2147483647}\n"
                                 "The value sends 4294967294 key events at each press; at most "
                                 "1000 are allowed.\n"
                                 "VolumeDown in [Default] sends its built-in keys instead: "
                                 "{DOWN}\n"),
      std::string::npos)
      << notice;
  EXPECT_NE(notice.find("line 3:\n    VolumeUp = +{RIGHT 99999999}\nThe value sends 200000000 "),
            std::string::npos);
  EXPECT_EQ(notice.find("line 4:"), std::string::npos) << "1000 events are allowed";
  EXPECT_NE(notice.find("line 5:\n    Button255 = {BS 501}\nThe value sends 1002 key events"),
            std::string::npos);
  // Has to come before the first press, which sends keys itself.
  EXPECT_TRUE(started.fake.keyboard.Keys().empty()) << "the check sent nothing";

  EXPECT_EQ(started.Press(Button::VolumeDown), "down 40, up 40");
  EXPECT_EQ(started.Press(Button::VolumeUp), "down 38, up 38");
  // Two events after two presses: the list starts anew at each press, so the 1000 below are mute's
  // alone.
  EXPECT_EQ(started.fake.keyboard.keyEvents.size(), 2u);
  started.Press(Button::Mute);
  EXPECT_EQ(started.fake.keyboard.keyEvents.size(), 1000u);
  EXPECT_EQ(started.Press(Button::Key255), "down 8, up 8");
}

TEST(KeyMapAtStart, TheButtonsWorkWhileTheNoticeIsOpen) {
  PlatformFakes fake;
  // The unknown button Foo brings the notice; the good entry beside it shows which keys are in
  // force while the notice is open.
  fake.files.byPath[kProgramFile] = {FileStatus::Read, "[Default]\nVolumeDown = {PGDN}\nFoo = x\n"};
  std::string whileOpen;
  // RunProgram hands its window to this function, which plays the messages in their order: show,
  // activation, a hot key, the box closed, the window closed.
  fake.windows.messages = [&](MainWindowHandlers& window) {
    window.OnFirstShow();
    window.OnActivated();
    // A failed ASSERT returns from this lambda only, not from the test; whileOpen then stays empty
    // and the last check fails as well.
    ASSERT_EQ(fake.notices.posted.size(), 1u) << "its box is open";
    fake.keyboard.ClearLog();
    fake.clock.tick = 60000;
    constexpr std::uint32_t kVolumeDown = 49152;  // the atom of "NUBRIC1", the first taken
    window.OnHotKey(kVolumeDown, fake.clock.tick);
    // Taken before OnBoxClosed, so keys held back until the box closes would be missed here.
    whileOpen = fake.keyboard.Keys();
    window.OnBoxClosed();
    window.OnClose();
  };
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(whileOpen, "down 34, up 34");
}

// A Japanese user reads the notice in Japanese: every field in its place, the names, the lines
// and the keys as the file has them.
TEST(KeyMapAtStart, TheNoticeIsInJapaneseForAJapaneseUser) {
  PlatformFakes fake;
  fake.uiLanguage.language = Language::Japanese;
  fake.files.byPath[kProgramFile] = {FileStatus::Read,
                                     "Mute = a\n"
                                     "[Default]\n"
                                     "VolumeDwn = {PGDN}\n"
                                     "Mute = +é\n"
                                     "mute = {DOWN}\n"
                                     "VolumeUp = +{DOWN 2147483647}\n"
                                     "[reader.exe]\n"
                                     "Mute = {DOWN 501}\n"
                                     "bad\n"
                                     "bad\n"
                                     "bad\n"
                                     "[C]\n"};
  MainWindow window{fake.Bundle()};
  window.OnFirstShow();
  // The line break in front sets each problem off from the one before by an empty line.
  const std::string file = "\n" + kProgramFile + " の ";
  // Comparing the whole list also proves that there is one notice and no second.
  EXPECT_EQ(
      fake.notices.posted,
      std::vector<std::string>{"キー割り当てファイルに問題があります。NUBRIC はこのまま動作します。"
                               "問題ごとに、代わりに使うものを示します。\n" +
                               file +
                               "1 行目:\n"
                               "    Mute = a\n"
                               "この行は最初のセクション（[Default]、[A]、[B]）より前にあります。\n"
                               "この行は無視します。\n" +
                               file +
                               "3 行目:\n"
                               "    VolumeDwn = {PGDN}\n"
                               "不明なボタン名「VolumeDwn」です。使えるボタン名は VolumeDown、"
                               "VolumeUp、Mute、Button255 です。\n"
                               "この行は無視します。\n" +
                               file +
                               "4 行目:\n"
                               "    Mute = +é\n"
                               "文字「é」（U+00E9）は、この Windows の文字コード（日本語版では "
                               "Shift-JIS）にないため、値に使えません。\n"
                               "[Default] の Mute には、代わりに組み込みのキー（{DOWN} を 5 回）を"
                               "使います。\n" +
                               file +
                               "5 行目:\n"
                               "    mute = {DOWN}\n"
                               "[Default] の Mute が 2 回書かれています。\n"
                               "4 行目の値を使い、この行は無視します。\n" +
                               file +
                               "6 行目:\n"
                               "    VolumeUp = +{DOWN 2147483647}\n"
                               "1 回押すたびに送るキー イベントの数（4294967295 超）が、上限の "
                               "1,000 を超えています。\n"
                               "[Default] の VolumeUp には、代わりに組み込みのキー（{UP}）を使い"
                               "ます。\n" +
                               file +
                               "8 行目:\n"
                               "    Mute = {DOWN 501}\n"
                               "1 回押すたびに送るキー イベントの数（1002）が、上限の 1,000 を超え"
                               "ています。\n"
                               "[reader.exe] の Mute には、代わりに起動したモードのキー（モードの"
                               "セクションの値、なければ組み込みのキー）を使います。\n" +
                               file +
                               "9 行目:\n"
                               "    bad\n"
                               "この行は「ボタン名 = キー文字列」でも [セクション] でもコメント"
                               "（; または #）でもありません。\n"
                               "この行は無視します。\n" +
                               file +
                               "10 行目:\n"
                               "    bad\n"
                               "この行は「ボタン名 = キー文字列」でも [セクション] でもコメント"
                               "（; または #）でもありません。\n"
                               "この行は無視します。\n"
                               "\n"
                               "ほかに 2 件の問題があります（表示していません）。\n"
                               "\n"
                               "ファイルの変更は、保存したときに反映されます。"});
}

}  // namespace
}  // namespace nubric
