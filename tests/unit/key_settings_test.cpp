// The key settings window's model on the fakes: the rows of a mode and of a program as the file
// gives them, what a press sends in words, own keys refused with the key map's reasons, and the
// entries a save hands to the file.
#include "settings/key_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fake/call_log.h"
#include "fake/fake_ansi_code_page.h"
#include "fake/fake_files.h"
#include "fake/fake_key_map_save.h"
#include "fake/fake_keyboard.h"
#include "fake/fake_open_programs.h"
#include "keymap/key_map_parser.h"
#include "settings/file_key_map_save.h"

namespace nubric::settings {
namespace {

constexpr const char* kUserKeyMap = "C:\\Users\\aki\\AppData\\Roaming\\NUBRIC\\nubric.ini";
constexpr const char* kBesideExe = "C:\\Program Files\\NUBRIC\\nubric.ini";

constexpr const char* kFile =
    "; my keys\r\n"
    "[Default]\r\n"
    "VolumeDown = {pgdn}\r\n"
    "VolumeUp = {DOWN 3}\r\n"
    "Mute =\r\n"
    "[reader.exe]\r\n"
    "VolumeDown = {SPACE}\r\n";

struct Window {
  explicit Window(const std::string& bytes = "", RemapMode mode = RemapMode::Default,
                  const char* path = kUserKeyMap, Language language = Language::English)
      : texts(TextsFor(language)) {
    if (!bytes.empty()) files.byPath[path] = {FileStatus::Read, bytes};
    Open(mode);
  }
  void Open(RemapMode mode) {
    settings.reset();
    settings.emplace(SettingsPlatform{files, codePage, keyboard, programs, save}, texts, mode);
  }
  KeySettings& operator*() { return *settings; }
  KeySettings* operator->() { return &*settings; }

  // Each shown section's label and its buttons: "label: choice (what a press sends) | ...".
  std::string Rows() {
    std::string rows;
    for (std::size_t shown = 0; shown < settings->SectionCount(); ++shown) {
      settings->Select(shown);
      rows += (shown == 0 ? "" : "\n") + std::string(settings->SectionLabel(shown).View()) + ":";
      for (const Button button : kButtons) {
        bool refused = false;
        const Text words = settings->Shown(button, refused);
        rows += std::string(" ") + settings->ChoiceText(settings->Choice(button));
        if (settings->Choice(button) == kChoiceOwn) {
          rows += " " + std::string(settings->OwnKeys(button));
        }
        rows += " (" + std::string(words.View()) + ")";
      }
    }
    settings->Select(0);
    return rows;
  }
  std::string Saved(bool overwrite = false) {
    log.calls.clear();
    settings->Save(overwrite);
    return log.Log();
  }

  CallLog log;
  FakeFiles files;
  keymap::FakeAnsiCodePage codePage;
  FakeKeyboard keyboard{log};
  FakeOpenPrograms programs;
  FakeKeyMapSave save{log};
  const Texts& texts;
  std::optional<KeySettings> settings;
};

// The window on the fake files through the key map's own update and save.
struct FileWindow {
  explicit FileWindow(const std::string& bytes, FileStatus status = FileStatus::Read,
                      Language language = Language::English) {
    files.byPath[kUserKeyMap] = {status, bytes};
    window.emplace(SettingsPlatform{files, codePage, keyboard, programs, save}, TextsFor(language),
                   RemapMode::Default);
  }
  KeySettings* operator->() { return &*window; }
  const std::string& Bytes() { return files.byPath[kUserKeyMap].bytes; }

  CallLog log;
  FakeFiles files;
  keymap::FakeAnsiCodePage codePage;
  FakeKeyboard keyboard{log};
  FakeOpenPrograms programs;
  FileKeyMapSave save{files, codePage};
  std::optional<KeySettings> window;
};

std::size_t Offered(const char* name) {
  for (std::size_t i = 0; i < kOfferedKeyCount; ++i) {
    if (std::string(TextsFor(Language::English).keyNames[i]) == name) return i + 1;
  }
  ADD_FAILURE() << "not offered: " << name;
  return 0;
}

TEST(KeySettings, RowsOfTheModeAndOfEachProgramAsTheFileGivesThem) {
  const struct {
    const char* what;
    RemapMode mode;
    Language language;
    const char* rows;
  } cases[] = {
      {"the default mode and the program", RemapMode::Default, Language::English,
       "Default mode: Page Down (A press sends Page Down.) own keys… {DOWN 3} (A press sends "
       "Down ×3.) nothing (A press sends nothing.) built-in (A press sends Backspace.)\n"
       "reader.exe: Space (A press sends Space.) as in the mode (A press sends Down ×3.) as in "
       "the mode (A press sends nothing.) as in the mode (A press sends Backspace.)"},
      {"mode -A has no section: the built-in keys, and the program's fall back on them",
       RemapMode::OptionA, Language::English,
       "Mode -A: built-in (A press sends Down.) built-in (A press sends Up.) built-in (A press "
       "sends Shift+Right.) built-in (A press sends Ctrl+C.)\n"
       "reader.exe: Space (A press sends Space.) as in the mode (A press sends Up.) as in the "
       "mode (A press sends Shift+Right.) as in the mode (A press sends Ctrl+C.)"},
      {"in Japanese", RemapMode::OptionB, Language::Japanese,
       "モード -B: 組み込み (押すと ↓ を送ります。) 組み込み (押すと ↑ を送ります。) 組み込み "
       "(押すと Shift+→ を送ります。) 組み込み (押すと Ctrl を送ります。)\n"
       "reader.exe: スペース (押すと スペース を送ります。) モードと同じ (押すと ↑ を送ります。) "
       "モードと同じ (押すと Shift+→ を送ります。) モードと同じ (押すと Ctrl を送ります。)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window window(kFile, c.mode, kUserKeyMap, c.language);
    EXPECT_EQ(window.Rows(), c.rows);
  }
  Window mute("", RemapMode::Default);
  EXPECT_EQ(mute.Rows(),
            "Default mode: built-in (A press sends Down.) built-in (A press sends Up.) built-in (A "
            "press sends Down ×5.) built-in (A press sends Backspace.)");
}

TEST(KeySettings, TheNamesOfWhatAPressSends) {
  const Language en = Language::English;
  const Language ja = Language::Japanese;
  const struct {
    Language language;
    const char* keys;
    std::int32_t sends;
    const char* name;
  } cases[] = {
      {en, "{PGDN}", 1, "Page Down"},  {en, "{pgdn}", 1, "Page Down"},
      {en, "^c", 1, "Ctrl+C"},         {en, "^C", 1, "^C"},
      {en, "{DOWN}", 5, "Down ×5"},    {en, "{Down 12}", 1, "Down ×12"},
      {en, "{DOWN 2}", 3, "Down ×6"},  {en, "+{SPACE}", 1, "Shift+Space"},
      {en, "%{LEFT}", 1, "Alt+Left"},  {en, "{F5}", 1, "{F5}"},
      {en, "{F5 2}", 1, "{F5 2}"},     {en, "{DOWN x}", 1, "{DOWN x}"},
      {en, "abc", 2, "abc ×2"},        {en, "{UP $A}", 1, "Up ×10"},
      {en, "{DOWN 0}", 1, "{DOWN 0}"}, {ja, "{DOWN}", 5, "↓ ×5"},
      {ja, "%{LEFT}", 1, "Alt+←"},     {ja, "+{SPACE}", 1, "Shift+スペース"},
      {ja, "{PGDN}", 1, "Page Down"},  {ja, "{F5}", 1, "{F5}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(NameOfKeys(c.keys, c.sends, TextsFor(c.language)).View()), c.name)
        << c.keys;
  }
  // In each language every offered key has a name of its own, and is found by its key string.
  for (const Language language : {en, ja}) {
    const Texts& texts = TextsFor(language);
    std::set<std::string> names;
    for (std::size_t i = 0; i < kOfferedKeyCount; ++i) {
      EXPECT_EQ(FindOfferedKeys(kNamedKeys[i]), i);
      EXPECT_EQ(std::string(NameOfKeys(kNamedKeys[i], 1, texts).View()), texts.keyNames[i]);
      EXPECT_TRUE(names.insert(texts.keyNames[i]).second) << texts.keyNames[i];
    }
  }
  EXPECT_EQ(FindOfferedKeys("{CTRL}"), kOfferedKeyCount) << "a mode's key, not offered";
}

// Keys sent several times, written as one key string that sends the same.
TEST(KeySettings, KeysSentSeveralTimesAsOneKeyString) {
  const struct {
    const char* keys;
    std::int32_t sends;
    const char* written;
  } cases[] = {
      {"{DOWN}", 5, "{DOWN 5}"},
      {"{DOWN}", 1, "{DOWN}"},
      {"^c", 2, "^c^c"},
      {"{{}", 2, "{{}{{}"},
      {"+{SPACE}", 2, "+{SPACE}+{SPACE}"},
      {"", 3, ""},
      {"{PGDN}{UP}", 2, "{PGDN}{UP}{PGDN}{UP}"},
  };
  for (const auto& c : cases) {
    Text written;
    AppendRepeatedKeys(written, c.keys, c.sends);
    EXPECT_EQ(std::string(written.View()), c.written) << c.keys;
  }
}

TEST(KeySettings, EachChoiceGivesTheEntryToSaveAndNothingElse) {
  Window window(kFile);
  EXPECT_EQ(window.Saved(), "") << "nothing changed, nothing saved";
  window->Choose(Button::VolumeDown, Offered("Page Down"));
  EXPECT_EQ(window.Saved(), "") << "the file's {pgdn} is Page Down already";

  window->Choose(Button::VolumeDown, Offered("Ctrl+Z"));
  window->Choose(Button::VolumeUp, kChoiceBuiltIn);
  window->Choose(Button::Key255, kChoiceNothing);
  window->Choose(Button::Mute, kChoiceOwn);
  window->SetOwnKeys(Button::Mute, "^s");
  window->Select(1);
  window->Choose(Button::VolumeUp, Offered("Alt+Right"));
  window.save.result = SaveResult::ChangedSinceRead;
  const std::string changes =
      std::string("save ") + kUserKeyMap +
      "\n  Default VolumeDown = ^z\n  Default VolumeUp removed\n  Default Mute = ^s\n"
      "  Default Button255 = \n  reader.exe VolumeUp = %{RIGHT}";
  EXPECT_EQ(window.Saved(), changes);
  EXPECT_EQ(window.save.readBytes, kFile);
  EXPECT_FALSE(window.save.overwrite);
  // Refused: the window keeps the choices, and the user's yes saves them over the change.
  window.save.result = SaveResult::Saved;
  EXPECT_EQ(window.Saved(true), changes);
  EXPECT_TRUE(window.save.overwrite);

  Window own(kFile);
  own->Choose(Button::VolumeUp, kChoiceNothing);
  EXPECT_EQ(own.Saved(), std::string("save ") + kUserKeyMap + "\n  Default VolumeUp = ")
      << "own keys given nothing";
}

TEST(KeySettings, TheFileReadIsTheOneSavedAndOneThatCannotBeReadIsNot) {
  const struct {
    const char* what;
    const char* path;
    FileStatus status;
    const char* saved;
  } cases[] = {
      {"no file", nullptr, FileStatus::Missing, "save \n  A VolumeDown = {PGDN}"},
      {"the file beside the exe", kBesideExe, FileStatus::Read,
       "save C:\\Program Files\\NUBRIC\\nubric.ini\n  A VolumeDown = {PGDN}"},
      {"the user's", kUserKeyMap, FileStatus::Read,
       "save C:\\Users\\aki\\AppData\\Roaming\\NUBRIC\\nubric.ini\n  A VolumeDown = {PGDN}"},
      {"one that cannot be read", kUserKeyMap, FileStatus::AccessDenied, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window window("", RemapMode::OptionA);
    if (c.path != nullptr) window.files.byPath[c.path] = {c.status, "[A]\n"};
    window.Open(RemapMode::OptionA);
    window->Choose(Button::VolumeDown, Offered("Page Down"));
    EXPECT_EQ(window.Saved(), c.saved);
  }
}

TEST(KeySettings, ProgramsAddedFromTheOpenWindowsOrByNameAndRemoved) {
  Window window(kFile);
  window.programs.names = "sink.exe\nREADER.EXE\nnotepad.exe\nSink.exe\nexplorer\n";
  EXPECT_EQ(std::string(window->ProgramsToAdd().View()), "sink.exe\nnotepad.exe\n")
      << "each once, none with a section, only .exe files";
  EXPECT_FALSE(window->AddProgram("sink")) << "not a program's file name";
  ASSERT_TRUE(window->AddProgram("sink.exe"));
  EXPECT_EQ(window->Selected(), 2u);
  EXPECT_TRUE(window->SelectedIsProgram());
  window->Choose(Button::VolumeDown, Offered("Space"));
  ASSERT_TRUE(window->AddProgram("Reader.exe"));
  EXPECT_EQ(window->Selected(), 1u) << "the program's own section is selected";
  window->RemoveSelected();
  EXPECT_EQ(window->Selected(), 0u);
  EXPECT_EQ(window->SectionCount(), 2u);
  EXPECT_EQ(std::string(window->SectionLabel(1).View()), "sink.exe");
  EXPECT_EQ(window.Saved(),
            std::string("save ") + kUserKeyMap +
                "\n  remove reader.exe\n  add sink.exe\n  sink.exe VolumeDown = {SPACE}");
  // The mode's section cannot go.
  window->Select(0);
  window->RemoveSelected();
  EXPECT_EQ(window->SectionCount(), 1u + 0u + 1u);
}

TEST(KeySettings, OwnKeysRefusedWithTheKeyMapsReason) {
  const struct {
    const char* keys;
    const char* reason;
  } cases[] = {
      {"\xEF\xBD\xB1",  // "ｱ": in the code page, but no key of the US layout types it
       "The keyboard layout in use cannot type a character of the value (範囲チェックエラー)."},
      {"{DOWN 600}", "The value sends 1200 key events at each press; at most 1000 are allowed."},
      {"\xC3\xA9",  // "é"
       "The character \"é\" (U+00E9) is not in this Windows' ANSI code page, so no value can "
       "hold it."},
      {"\xEF\xBD\x9A",  // "ｚ"
       "\"ｚ\" is a full-width character: write it half-width, with the Japanese input method "
       "off."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Window window(kFile);
    window->Select(1);
    window->Choose(Button::Key255, kChoiceOwn);
    window->SetOwnKeys(Button::Key255, c.keys);
    bool refused = false;
    EXPECT_EQ(std::string(window->Shown(Button::Key255, refused).View()), c.reason);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(window->CanSave());
    window->Select(0);
    EXPECT_FALSE(window->CanSave()) << "refused in any section, the save waits";
    window->Select(1);
    window->SetOwnKeys(Button::Key255, "{DOWN 2}^a");
    EXPECT_EQ(std::string(window->Shown(Button::Key255, refused).View()),
              "A press sends {DOWN 2}^a.");
    EXPECT_FALSE(refused);
    EXPECT_TRUE(window->CanSave());
  }
}

// Own keys chosen anew hold what the button sent, for the user to change.
TEST(KeySettings, OwnKeysStartFromWhatTheButtonSends) {
  const struct {
    const char* what;
    RemapMode mode;
    std::size_t section;
    Button button;
    const char* own;
  } cases[] = {
      {"an offered key of the file", RemapMode::Default, 0, Button::VolumeDown, "{PGDN}"},
      {"own keys of the file stay", RemapMode::Default, 0, Button::VolumeUp, "{DOWN 3}"},
      {"nothing", RemapMode::Default, 0, Button::Mute, ""},
      {"built-in keys of a mode", RemapMode::OptionA, 0, Button::Mute, "+{RIGHT}"},
      {"a program's keys as in the mode", RemapMode::Default, 1, Button::VolumeUp, "{DOWN 3}"},
      {"a program's built-in keys", RemapMode::Default, 1, Button::Key255, "{BS}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window window(kFile, c.mode);
    window->Select(c.section);
    window->Choose(c.button, kChoiceOwn);
    EXPECT_EQ(std::string(window->OwnKeys(c.button)), c.own);
  }
  Window empty("", RemapMode::Default);
  empty->Choose(Button::Mute, kChoiceOwn);
  EXPECT_EQ(std::string(empty->OwnKeys(Button::Mute)), "{DOWN 5}") << "sent five times";
  empty->SetOwnKeys(Button::Mute, "abc");
  empty->Choose(Button::Mute, Offered("Page Down"));
  empty->Choose(Button::Mute, kChoiceOwn);
  EXPECT_EQ(std::string(empty->OwnKeys(Button::Mute)), "abc") << "what the user typed stays";
}

// After a save the window shows the file as it is now; a refused save leaves the choices.
TEST(KeySettings, ASavedFileIsReadAnew) {
  Window window(kFile);
  window->Choose(Button::VolumeDown, Offered("Home"));
  window.files.byPath[kUserKeyMap].bytes = "[Default]\nVolumeDown = {END}\n";
  window.save.result = SaveResult::Failed;
  window.Saved();
  EXPECT_EQ(window->Choice(Button::VolumeDown), Offered("Home"));
  window.save.result = SaveResult::Saved;
  window.Saved();
  EXPECT_EQ(window->Choice(Button::VolumeDown), Offered("End"));
  EXPECT_EQ(window->SectionCount(), 1u);
}

// The window's choices through the key map's own update and save, on the file: a hand-written
// file keeps its lines, another program's save is not overwritten unless the user says so, and
// the reader reads back what was chosen.
TEST(KeySettings, SavedIntoTheFileByTheKeyMapsUpdate) {
  FileWindow window("; my own comment\r\n[Default]\r\nVolumeUp = {UP}\r\nfoo bar\r\n");
  window->Choose(Button::VolumeDown, Offered("Page Down"));
  ASSERT_TRUE(window->AddProgram("reader.exe"));
  window->Choose(Button::VolumeDown, Offered("Space"));
  EXPECT_EQ(window->Save(false), SaveResult::Saved);
  const std::string saved = window.Bytes();
  EXPECT_EQ(saved,
            "; my own comment\r\n[Default]\r\nVolumeUp = {UP}\r\nfoo bar\r\n"
            "VolumeDown = {PGDN}\r\n[reader.exe]\r\nVolumeDown = {SPACE}\r\n");
  const keymap::KeyMapReading reading = keymap::ReadKeyMap(saved, window.codePage);
  EXPECT_EQ(reading.table.Action(RemapMode::Default, Button::VolumeDown).keys,
            std::string("{PGDN}"));
  EXPECT_EQ(reading.table.Action(RemapMode::Default, Button::VolumeDown, 0).keys,
            std::string("{SPACE}"));
  EXPECT_EQ(window->SectionCount(), 2u) << "the file read anew";
  EXPECT_EQ(std::string(window->SectionLabel(window->Selected()).View()), "reader.exe")
      << "the section saved stays selected";
  window->Select(0);

  // Another program saves meanwhile: refused, the file as that program left it; the user's yes
  // puts the choice into that file.
  window->Choose(Button::Mute, kChoiceNothing);
  window.files.byPath[kUserKeyMap].bytes = saved + "; another's\r\n";
  EXPECT_EQ(window->Save(false), SaveResult::ChangedSinceRead);
  EXPECT_EQ(window.Bytes(), saved + "; another's\r\n");
  EXPECT_EQ(window->Save(true), SaveResult::Saved);
  EXPECT_NE(window.Bytes().find("; another's"), std::string::npos);
  EXPECT_NE(window.Bytes().find("Mute =\r\n"), std::string::npos);
}

// A save that fails leaves the file as it was and tells why, in the user's language.
TEST(KeySettings, AFailedSaveTellsWhy) {
  const std::string ansi = "; \x95\x5C\r\n[Default]\r\n";
  const std::string full = [] {
    std::string file = "[Default]\r\n";
    for (std::size_t i = 1; i < kMaxPrograms; ++i) file += "[p" + std::to_string(i) + ".exe]\r\n";
    return file;
  }();
  const std::string kUnsaved = std::string(kUserKeyMap) + ".new";
  const struct {
    const char* what;
    std::string file;
    FileStatus status;
    const char* writeFails;  // the path whose write fails
    WriteStatus write;
    const char* program;  // added
    Language language;
    const char* message;
  } cases[] = {
      {"the disk full", "", FileStatus::Read, kUnsaved.c_str(), WriteStatus::DiskFull, nullptr,
       Language::English,
       "The key map file cannot be written. It stays as it was.\n\nThe disk is full."},
      {"held by another program", "", FileStatus::Read, kUnsaved.c_str(), WriteStatus::InUse,
       nullptr, Language::Japanese,
       "キー割り当てファイルに書き込めません。ファイルは元のままです。\n\nほかのプログラムが使用中"
       "です。少し待ってからもう一度保存してください。"},
      {"read-only", "", FileStatus::Read, kUnsaved.c_str(), WriteStatus::AccessDenied, nullptr,
       Language::English,
       "The key map file cannot be written. It stays as it was.\n\nThis user may not change it "
       "or its folder, or it is read-only."},
      {"a failure of no reason worth telling", "", FileStatus::Read, kUnsaved.c_str(),
       WriteStatus::Failed, nullptr, Language::English,
       "The key map file cannot be written. It stays as it was."},
      {"a program's name an ANSI file cannot hold", ansi, FileStatus::Read, "", WriteStatus::Done,
       "\xC3\xA9.exe", Language::English,
       "The key map file cannot be written. It stays as it was.\n\nA key or a program's name has "
       "a character that the file's encoding (this Windows' ANSI code page) cannot hold. Save "
       "the file as UTF-8 in an editor first."},
      {"a file that could not be read", "x", FileStatus::AccessDenied, "", WriteStatus::Done,
       nullptr, Language::English,
       "The key map file cannot be written. It stays as it was.\n\nIt could not be read when "
       "this window opened: saving would lose its entries. Close this window and open it "
       "again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileWindow window(c.file, c.status, c.language);
    window.files.failingWrites[c.writeFails] = c.write;
    if (c.program != nullptr) window->AddProgram(c.program);
    window->Choose(Button::VolumeDown, kChoiceOwn);
    window->SetOwnKeys(Button::VolumeDown, "{END}");
    const SaveResult result = window->Save(false);
    EXPECT_EQ(std::string(SaveFailureMessage(result, TextsFor(c.language)).View()), c.message);
    EXPECT_EQ(window.Bytes(), c.file) << "the file as it was";
    EXPECT_EQ(window.files.byPath.count(kUnsaved), 0u) << "no part of the new one left";
  }

  // The window adds no program past the last one the file takes; another program's save may.
  FileWindow window(full);
  ASSERT_TRUE(window->AddProgram("mine.exe"));
  window.files.byPath[kUserKeyMap].bytes += "[another.exe]\r\n";
  EXPECT_EQ(window->Save(false), SaveResult::ChangedSinceRead);
  EXPECT_EQ(std::string(SaveFailureMessage(window->Save(true), TextsFor(Language::English)).View()),
            "The key map file cannot be written. It stays as it was.\n\nIt can have sections for "
            "at most 32 programs.");
  EXPECT_EQ(window.Bytes(), full + "[another.exe]\r\n");
}

}  // namespace
}  // namespace nubric::settings
