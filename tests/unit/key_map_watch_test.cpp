#include "keymap/key_map_watch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "main_window_on_fake.h"
#include "shell/program.h"

namespace nubric {
namespace {

const std::string kUserFolder = "C:\\Users\\aki\\AppData\\Roaming\\NUBRIC";
const std::string kUserFile = kUserFolder + "\\nubric.ini";
const std::string kProgramFile = "C:\\Program Files\\NUBRIC\\nubric.ini";

const std::string kPageDown = "[Default]\nVolumeDown = {PGDN}\n";
const std::string kBadName = "[Default]\nVolumeDwn = {PGDN}\n";

// The main window, started with the files given, while the program runs.
struct Running : MainWindowOnFake {
  explicit Running(std::map<std::string, FakePlatform::File> files,
                   const char* commandLine = "nubric.exe") {
    fake.files = std::move(files);
    fake.commandLine = commandLine;
    window.FormShow();
  }
  // An editor's save: each step is one change in the folders, and the folders are quiet after
  // the last one.
  void Save(const std::string& path, const std::vector<std::string>& steps) {
    for (const std::string& bytes : steps) {
      fake.files[path] = {FileStatus::Read, bytes};
      window.KeyMapChanged();
    }
    window.KeyMapTimerTimer();
  }
  void Delete(const std::string& path) {
    fake.files.erase(path);
    window.KeyMapChanged();
    window.KeyMapTimerTimer();
  }
};

TEST(KeyMapWatch, WatchesBothPlacesOfTheLookupAndTheFolderTheUsersOneIsMadeIn) {
  Running running({});
  EXPECT_EQ(running.fake.watchedFolders,
            (std::vector<std::string>{kUserFolder, "C:\\Program Files\\NUBRIC",
                                      "C:\\Users\\aki\\AppData\\Roaming"}));
}

// Each change is a save, after which the folders were quiet; what the next press sends then, and
// the notices posted since start.
TEST(KeyMapWatch, ASavedFileAppliesAtTheNextPress) {
  using Files = std::map<std::string, FakePlatform::File>;
  const struct {
    const char* what;
    Files atStart;
    std::function<void(Running&)> change;
    const char* mode;
    std::string volumeDown;
    std::string mute;
    std::size_t notices;
  } cases[] = {
      {"made beside the program",
       {},
       [](Running& r) { r.Save(kProgramFile, {kPageDown}); },
       "nubric.exe",
       "down 34, up 34",
       "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40",
       0},
      {"edited: the old entries all go",
       {{kProgramFile, {FileStatus::Read, "[Default]\nVolumeDown = {PGDN}\nMute = {UP}\n"}}},
       [](Running& r) { r.Save(kProgramFile, {"[Default]\nVolumeDown = {END}\n"}); },
       "nubric.exe",
       "down 35, up 35",
       "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40",
       0},
      {"deleted: the built-in keys",
       {{kProgramFile, {FileStatus::Read, "[Default]\nVolumeDown = {PGDN}\nMute = {UP}\n"}}},
       [](Running& r) { r.Delete(kProgramFile); },
       "nubric.exe",
       "down 40, up 40",
       "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40",
       0},
      {"made in %APPDATA%\\NUBRIC: takes over from the one beside the program",
       {{kProgramFile, {FileStatus::Read, kPageDown}}},
       [](Running& r) { r.Save(kUserFile, {"[Default]\nVolumeDown = {HOME}\n"}); },
       "nubric.exe",
       "down 36, up 36",
       "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40",
       0},
      {"the user's deleted: the one beside the program again",
       {{kProgramFile, {FileStatus::Read, kPageDown}},
        {kUserFile, {FileStatus::Read, "[Default]\nVolumeDown = {HOME}\n"}}},
       [](Running& r) { r.Delete(kUserFile); },
       "nubric.exe",
       "down 34, up 34",
       "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40",
       0},
      {"the mode in force takes its section",
       {},
       [](Running& r) { r.Save(kProgramFile, {"[Default]\nMute = {UP}\n[A]\nMute = {END}\n"}); },
       "nubric.exe -a",
       "down 40, up 40",
       "down 35, up 35",
       0},
      {"half-written, then whole: the half is never read",
       {},
       [](Running& r) {
         r.Save(kProgramFile, {"", "[Default]\nVolumeDw", kPageDown});
       },
       "nubric.exe",
       "down 34, up 34",
       "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40",
       0},
      {"saved with a problem: its box, and its other entries apply",
       {},
       [](Running& r) { r.Save(kProgramFile, {kBadName + "Mute = {UP}\n"}); },
       "nubric.exe",
       "down 40, up 40",
       "down 38, up 38",
       1},
      {"saved unreadable: its box, and the built-in keys",
       {{kProgramFile, {FileStatus::Read, kPageDown}}},
       [](Running& r) {
         r.fake.files[kProgramFile].status = FileStatus::AccessDenied;
         r.window.KeyMapChanged();
         r.window.KeyMapTimerTimer();
       },
       "nubric.exe",
       "down 40, up 40",
       "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Running running(c.atStart, c.mode);
    c.change(running);
    EXPECT_EQ(running.Press(Button::VolumeDown), c.volumeDown);
    EXPECT_EQ(running.Press(Button::Mute), c.mute);
    EXPECT_EQ(running.fake.notices.size(), c.notices);
  }
}

// The file is read once, when the quiet period runs out: every change before it only starts the
// timer again.
TEST(KeyMapWatch, EachChangeStartsTheQuietPeriodAgainAndOnlyItsEndReads) {
  Running running({});
  running.fake.ClearLog();
  running.fake.filesRead.clear();
  running.fake.files[kProgramFile] = {FileStatus::Read, ""};
  running.window.KeyMapChanged();
  running.fake.files[kProgramFile] = {FileStatus::Read, kBadName};
  running.window.KeyMapChanged();
  EXPECT_EQ(running.fake.Log(), "keymaptimer start, keymaptimer start");
  EXPECT_TRUE(running.fake.filesRead.empty());
  running.fake.files[kProgramFile] = {FileStatus::Read, kPageDown};
  running.window.KeyMapTimerTimer();
  EXPECT_EQ(running.fake.filesRead, (std::vector<std::string>{kUserFile, kProgramFile}));
  EXPECT_TRUE(running.fake.notices.empty()) << "the half with a problem was never checked";
  EXPECT_EQ(running.Press(Button::VolumeDown), "down 34, up 34");
}

// A change in the folders that leaves the file as it was applied says nothing again: the start's
// box is not shown a second time for a file saved beside the key map.
TEST(KeyMapWatch, AChangeThatLeavesTheFileAsItWasDoesNothing) {
  for (const std::string& file : {std::string(), kBadName}) {
    SCOPED_TRACE(file);
    Running running({});
    if (!file.empty()) running.Save(kProgramFile, {file});
    running.window.NoticeClosed();
    const std::size_t notices = running.fake.notices.size();
    running.fake.ClearLog();
    running.window.KeyMapChanged();
    running.window.KeyMapTimerTimer();
    EXPECT_EQ(running.fake.notices.size(), notices);
    EXPECT_EQ(running.fake.Log(), "keymaptimer start");
  }
}

// At most one key map box: saves while it is open apply at once, and only the newest one's
// message follows once it is closed.
TEST(KeyMapWatch, WhileItsBoxIsOpenOnlyTheNewestMessageWaits) {
  Running running({{kProgramFile, {FileStatus::Read, kBadName}}});
  ASSERT_EQ(running.fake.notices.size(), 1u);
  running.Save(kProgramFile, {"[Default]\nVolumeUp = {END}\nMoot = x\n"});
  running.Save(kProgramFile, {"[Default]\nVolumeUp = {HOME}\nBotton255 = x\n"});
  EXPECT_EQ(running.fake.notices.size(), 1u) << "no second box while the first is open";
  EXPECT_EQ(running.Press(Button::VolumeUp), "down 36, up 36") << "the newest keys at once";

  running.window.NoticeClosed();
  ASSERT_EQ(running.fake.notices.size(), 2u);
  EXPECT_NE(running.fake.notices[1].find("Botton255 = x"), std::string::npos);
  EXPECT_EQ(running.fake.notices[1].find("Moot"), std::string::npos);
  running.window.NoticeClosed();
  EXPECT_EQ(running.fake.notices.size(), 2u);

  // Saved without problems while the box is open: nothing waits any more.
  running.Save(kProgramFile, {kBadName + "VolumeUp = {END}\n"});
  EXPECT_EQ(running.fake.notices.size(), 3u);
  running.Save(kProgramFile, {kPageDown});
  running.window.NoticeClosed();
  EXPECT_EQ(running.fake.notices.size(), 3u);
}

// Through the program's own loop: the box at start is closed, then a bad save shows its box.
TEST(KeyMapWatch, ABadSaveAfterTheStartsBoxWasClosedShowsItsOwn) {
  FakePlatform fake;
  fake.files[kProgramFile] = {FileStatus::Read, kBadName};
  bool saved = false;
  fake.whileNoticeOpen = [&] {
    if (saved) return;
    saved = true;
    fake.files[kProgramFile] = {FileStatus::Read, "[Default]\nMoot = x\n"};
    fake.mainFormEvents->KeyMapChanged();
    fake.mainFormEvents->KeyMapTimerTimer();
  };
  RunProgram(fake.Bundle());
  EXPECT_EQ(fake.Count("notice"), 2u);
  EXPECT_NE(fake.Log({"notice"}).find("Moot = x"), std::string::npos);
}

// The digest tells apart what the lookup may find.
TEST(KeyMapWatch, AnyChangeOfStatusPathOrBytesIsAChange) {
  const struct {
    FileStatus status;
    const char* path;
    const char* bytes;
    bool changed;
  } founds[] = {
      {FileStatus::Missing, "", "", false},  // no file at start, as before the first look
      {FileStatus::Read, "C:\\a\\nubric.ini", "[A]\n", true},
      {FileStatus::Read, "C:\\a\\nubric.ini", "[A]\n", false},
      {FileStatus::Read, "C:\\b\\nubric.ini", "[A]\n", true},  // moved, the same bytes
      {FileStatus::Read, "C:\\b\\nubric.ini", "[B]\n", true},
      {FileStatus::AccessDenied, "C:\\b\\nubric.ini", "", true},
      {FileStatus::IsFolder, "C:\\b\\nubric.ini", "", true},
      {FileStatus::Missing, "", "", true},
  };
  keymap::KeyMapWatch watch;
  for (const auto& found : founds) {
    SCOPED_TRACE(std::string(found.path) + " " + found.bytes);
    keymap::KeyMapFile file;
    file.status = found.status;
    file.path.Append(found.path);
    file.bytes.Append(found.bytes);
    EXPECT_EQ(watch.Changed(file), found.changed);
  }
}

}  // namespace
}  // namespace nubric
