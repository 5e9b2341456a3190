// The notification area icon and its menu, on the fakes: the items and the tooltip as the state
// and the mode stand, and what each choice does.
#include "shell/icon_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "keymap/key_map_parser.h"
#include "platform_fakes.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

constexpr const char* kUserKeyMap = "C:\\Users\\aki\\AppData\\Roaming\\NUBRIC\\nubric.ini";
constexpr const char* kBesideExe = "C:\\Program Files\\NUBRIC\\nubric.ini";

// The calls logged, but the menu's own line.
std::string WithoutMenu(const CallLog& log) {
  std::string calls;
  for (const std::string& call : log.calls) {
    if (call.rfind("menu ", 0) == 0) continue;
    calls += (calls.empty() ? "" : ", ") + call;
  }
  return calls;
}

// The last call of this kind (its first word), or "".
std::string Last(const CallLog& log, const std::string& kind) {
  for (auto call = log.calls.rbegin(); call != log.calls.rend(); ++call) {
    if (call->rfind(kind, 0) == 0) return *call;
  }
  return "";
}

// The main window just started, on the fakes, in the user's language.
struct Started {
  explicit Started(const char* commandLine = "nubric.exe", Language language = Language::English,
                   const std::string& fileBesideExe = "") {
    fake.commandLine.text = commandLine;
    fake.uiLanguage.language = language;
    if (!fileBesideExe.empty()) fake.files.byPath[kBesideExe] = {FileStatus::Read, fileBesideExe};
  }
  // The main window takes the language as it is when it is made.
  void Show() {
    window = std::make_unique<MainWindow>(fake.Bundle());
    window->OnFirstShow();
  }

  // The keys a press sends, 10 s after the last, clear of the repeat filter and the gesture.
  std::string Press(Button button) {
    fake.clock.tick += 10000;
    fake.keyboard.ClearLog();
    window->OnHotKey(fake.hotKeys.IdOf(button), fake.clock.tick);
    return fake.keyboard.Keys();
  }
  // Opens the menu and picks the item at index (-1: dismissed): the menu's items for -1, else
  // the calls the choice made.
  std::string Choose(int index) {
    fake.log.calls.clear();
    fake.notificationArea.choice = index;
    window->OnIconMenu();
    return index < 0 ? "menu " + fake.notificationArea.lastMenu : WithoutMenu(fake.log);
  }
  // The toggle gesture, clear of the guard and the last press: the calls of its 255 press.
  std::string Gesture() {
    Press(Button::Mute);
    fake.log.calls.clear();
    window->OnHotKey(fake.hotKeys.IdOf(Button::Key255), fake.clock.tick + 100);
    return fake.log.Log();
  }

  PlatformFakes fake;
  std::unique_ptr<MainWindow> window;
};

TEST(IconMenu, ItemsAndTooltipFollowStateModeAndLanguage) {
  const struct {
    const char* commandLine;
    Language language;
    bool switchedOff;
    const char* menu;
    const char* icon;
  } cases[] = {
      {"nubric.exe", Language::English, false,
       "[x]Remapping ON, Key map…, Key settings…, About NUBRIC…, Exit",
       "icon on NUBRIC(QV508用) / Remapping ON / Default mode"},
      {"nubric.exe -a", Language::English, true,
       "Remapping ON, Key map…, Key settings…, About NUBRIC…, Exit",
       "icon off NUBRIC(QV508用) / Remapping OFF / Mode -A"},
      {"nubric.exe -A -b", Language::Japanese, false,
       "[x]置き換え ON, キー割り当てファイルを開く…, キーの設定…, NUBRIC について…, 終了",
       "icon on NUBRIC(QV508用) / 置き換え ON / モード -B"},
      {"nubric.exe", Language::Japanese, true,
       "置き換え ON, キー割り当てファイルを開く…, キーの設定…, NUBRIC について…, 終了",
       "icon off NUBRIC(QV508用) / 置き換え OFF / 標準モード"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    Started started(c.commandLine, c.language);
    started.Show();
    if (c.switchedOff) started.Gesture();
    EXPECT_EQ(Last(started.fake.log, "icon"), c.icon);
    EXPECT_EQ(started.Choose(-1), "menu " + std::string(c.menu)) << "a dismissed menu does nothing";
  }
}

// The menu's switch is the gesture's, call for call: the banner, the registrations, the icon.
TEST(IconMenu, TheRemappingItemSwitchesAsTheGestureDoes) {
  Started byGesture;
  byGesture.Show();
  Started byMenu;
  byMenu.Show();
  for (const char* state : {"OFF", "ON"}) {
    SCOPED_TRACE(state);
    byGesture.fake.clock.tick += 10000;
    byMenu.fake.clock.tick += 10000;
    const std::string gesture = byGesture.Gesture();
    EXPECT_NE(gesture.find(std::string("caption toggle-banner ") + state), std::string::npos);
    EXPECT_EQ(byMenu.Choose(0), gesture);
  }
  // The menu and the gesture share one state: the gesture after the menu's OFF turns it ON.
  byMenu.fake.clock.tick += 10000;
  byMenu.Choose(0);
  byMenu.fake.clock.tick += 10000;
  EXPECT_NE(byMenu.Gesture().find("caption toggle-banner ON"), std::string::npos);
  EXPECT_EQ(byMenu.Press(Button::VolumeDown), "down 40, up 40");
}

TEST(IconMenu, TheKeyMapItemOpensTheFileInForceOrMakesTheExample) {
  const struct {
    const char* what;
    std::string besideExe;
    bool hasEditor;
    const char* calls;
  } cases[] = {
      {"no file: the folder, the example, the editor", "", true,
       "makefolder C:\\Users\\aki\\AppData\\Roaming\\NUBRIC, writenew C:\\Users\\aki\\AppData\\"
       "Roaming\\NUBRIC\\nubric.ini, edit C:\\Users\\aki\\AppData\\Roaming\\NUBRIC\\nubric.ini"},
      {"the file beside the exe in force: that one, nothing made", "[Default]\n", true,
       "edit C:\\Program Files\\NUBRIC\\nubric.ini"},
      {"no editor for .ini files: Notepad", "[Default]\n", false,
       "edit C:\\Program Files\\NUBRIC\\nubric.ini, startprogram \"C:\\windows\\system32\\"
       "notepad.exe\" \"C:\\Program Files\\NUBRIC\\nubric.ini\" normal at 5000,5000 wait 10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Started started("nubric.exe", Language::English, c.besideExe);
    started.fake.documents.hasEditor = c.hasEditor;
    started.Show();
    EXPECT_EQ(started.Choose(1), c.calls);
  }
  Started noFolder;
  noFolder.fake.documents.folderMade = false;
  noFolder.Show();
  EXPECT_EQ(noFolder.Choose(1), "makefolder C:\\Users\\aki\\AppData\\Roaming\\NUBRIC")
      << "without its folder nothing is written or opened";
}

// The example, written where the user's key map goes, is read at start as no entry and no
// problem in every mode: each button sends its built-in keys and no box comes.
TEST(IconMenu, TheExampleKeyMapChangesNothing) {
  for (const Language language : {Language::English, Language::Japanese}) {
    Started maker("nubric.exe", language);
    maker.Show();
    maker.Choose(1);
    const std::string example = maker.fake.documents.written[kUserKeyMap];
    ASSERT_FALSE(example.empty());
    EXPECT_EQ(example.rfind("\xEF\xBB\xBF;", 0), 0u) << "UTF-8 with BOM, a comment first";
    const keymap::KeyMapReading reading = keymap::ReadKeyMap(example, maker.fake.codePage);
    EXPECT_EQ(reading.problems.Count(), 0u);

    for (const char* commandLine : {"nubric.exe", "nubric.exe -a", "nubric.exe -b"}) {
      SCOPED_TRACE(commandLine);
      Started withExample(commandLine, language);
      withExample.fake.files.byPath[kUserKeyMap] = {FileStatus::Read, example};
      withExample.Show();
      Started without(commandLine, language);
      without.Show();
      for (const Button button : kButtons) {
        EXPECT_EQ(withExample.Press(button), without.Press(button));
      }
      EXPECT_TRUE(withExample.fake.notices.posted.empty());
    }
  }
}

// The window opens for the mode in force, in the user's language, and does nothing else: the
// main window is neither shown nor activated.
TEST(IconMenu, TheKeySettingsItemOpensTheWindowForTheModeInForce) {
  const struct {
    const char* commandLine;
    Language language;
    const char* calls;
  } cases[] = {
      {"nubric.exe", Language::English, "keysettings 0 NUBRIC key settings"},
      {"nubric.exe -b", Language::Japanese, "keysettings 2 NUBRIC キーの設定"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    Started started(c.commandLine, c.language);
    started.Show();
    EXPECT_EQ(started.Choose(2), c.calls);
  }
}

TEST(IconMenu, TheProblemsItemShowsTheLastBoxAgain) {
  Started started("nubric.exe", Language::English, "[Default]\nNoSuchButton = x\n");
  started.Show();
  ASSERT_EQ(started.fake.notices.posted.size(), 1u);
  const std::string box = started.fake.notices.posted[0];
  EXPECT_EQ(started.Choose(-1),
            "menu [x]Remapping ON, Key map…, Key settings…, Problems of the key map…, "
            "About NUBRIC…, Exit");
  EXPECT_EQ(started.Choose(3), "") << "its box is still open";
  started.window->OnBoxClosed();
  EXPECT_EQ(started.Choose(3), "notice " + box);
}

TEST(IconMenu, AboutTellsTheVersionTheKeyMapAndTheReadme) {
  const struct {
    Language language;
    std::string besideExe;
    const char* text;
  } cases[] = {
      {Language::English, "",
       "NUBRIC(QV508用) version 1.0.0.0\n\nThe key map file:\n    C:\\Users\\aki\\AppData\\"
       "Roaming\\NUBRIC\\nubric.ini\n\nHow to use NUBRIC:\n    C:\\Program Files\\NUBRIC\\"
       "README.md"},
      {Language::Japanese, "[Default]\n",
       "NUBRIC(QV508用) バージョン 1.0.0.0\n\nキー割り当てファイル:\n    C:\\Program Files\\"
       "NUBRIC\\nubric.ini\n\n使い方:\n    C:\\Program Files\\NUBRIC\\README.ja.md"},
  };
  for (const auto& c : cases) {
    Started started("nubric.exe", c.language, c.besideExe);
    started.Show();
    EXPECT_EQ(started.Choose(3), std::string("notice ") + c.text);
  }
}

TEST(IconMenu, ExitClosesTheMainWindowAndTheIconGoesAtTheClose) {
  Started started;
  started.Show();
  EXPECT_EQ(started.Choose(4), "close main-window");
  started.fake.log.calls.clear();
  started.window->OnClose();
  EXPECT_EQ(Last(started.fake.log, "removeicon"), "removeicon");
  EXPECT_EQ(started.fake.hotKeys.registrations.size(), 0u);
}

// A notification area made anew gets the icon as it stands; without one the buttons work.
TEST(IconMenu, TheIconComesBackWhenTheTaskbarIsMadeAnew) {
  Started started("nubric.exe -b");
  started.Show();
  started.Gesture();
  started.fake.log.calls.clear();
  started.window->OnTaskbarCreated();
  EXPECT_EQ(started.fake.log.Log(), "icon off NUBRIC(QV508用) / Remapping OFF / Mode -B");

  Started noArea;
  noArea.fake.notificationArea.takesIcons = false;
  noArea.Show();
  EXPECT_EQ(noArea.Press(Button::VolumeDown), "down 40, up 40");
  EXPECT_EQ(noArea.fake.hotKeys.registrations.size(), 4u);
}

}  // namespace
}  // namespace nubric
