#include "keymap/key_map_reload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "keymap/key_map_start_check.h"
#include "main_window_on_fake.h"
#include "platform_fakes.h"
#include "shell/program.h"

namespace nubric {
namespace {

const std::string kUserFolder = "C:\\Users\\aki\\AppData\\Roaming\\NUBRIC";
const std::string kUserFile = kUserFolder + "\\nubric.ini";
const std::string kProgramFile = "C:\\Program Files\\NUBRIC\\nubric.ini";

const std::string kPageDown = "[Default]\nVolumeDown = {PGDN}\n";
const std::string kHome = "[Default]\nVolumeDown = {HOME}\n";
const std::string kBadName = "[Default]\nVolumeDwn = {PGDN}\n";

const std::string kDown = "down 40, up 40";
const std::string kPgDn = "down 34, up 34";
const std::string kHomeKey = "down 36, up 36";
const std::string kFiveDowns =
    "down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40, down 40, up 40";

// Long enough for everything a save brings: its quiet period and the reads tried again.
constexpr std::uint32_t kSettleMs = 6000;

using Files = std::map<std::string, FakeFiles::File>;

// The main window, started with the files given, while the program runs.
struct Running : MainWindowOnFake {
  explicit Running(Files files, const char* commandLine = "nubric.exe") {
    fake.files.byPath = std::move(files);
    fake.commandLine.text = commandLine;
    window.OnFirstShow();
  }
  // One step of a save: the file at path now holds bytes, and the folders report a change.
  void Write(const std::string& path, const std::string& bytes) {
    FakeFiles::File& file = fake.files.byPath[path];
    file.status = FileStatus::Read;
    file.bytes = bytes;
    window.OnFolderChanged();
  }
  // A save in one step, and the time it takes to apply.
  void Save(const std::string& path, const std::string& bytes) {
    Write(path, bytes);
    Advance(kSettleMs);
  }
  void Delete(const std::string& path) {
    fake.files.byPath.erase(path);
    window.OnFolderChanged();
    Advance(kSettleMs);
  }
  std::string VolumeDownKeys() { return PressNow(Button::VolumeDown); }
};

// What the watch is given is what the lookup reads: a name it watches that is not the file's,
// or a folder of another spelling, would leave a save unheard.
TEST(KeyMapReload, WatchesTheFileInBothPlacesAndTheUsersFolder) {
  const struct {
    const char* what;
    const char* userDataFolder;
    const char* programFolder;
    std::vector<std::string> watched;
  } cases[] = {
      {"both places known",
       "C:\\Users\\aki\\AppData\\Roaming",
       "C:\\Program Files\\NUBRIC",
       {kUserFile, kProgramFile, kUserFolder}},
      {"no %APPDATA%", "", "C:\\Program Files\\NUBRIC", {"", kProgramFile, ""}},
      {"the program's folder unknown",
       "C:\\Users\\aki\\AppData\\Roaming",
       "",
       {kUserFile, "", kUserFolder}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MainWindowOnFake main;
    main.fake.files.userDataFolder = c.userDataFolder;
    main.fake.files.programFolder = c.programFolder;
    main.window.OnFirstShow();
    EXPECT_EQ(main.fake.folderWatch.watchedNames, c.watched);
    for (const std::string& path : main.fake.files.read) {
      EXPECT_NE(std::find(c.watched.begin(), c.watched.end(), path), c.watched.end())
          << path << " is read but not watched";
    }
  }
}

// Each change is a save; what the next press sends then, and the notices posted since start.
TEST(KeyMapReload, ASavedFileAppliesAtTheNextPress) {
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
       [](Running& r) { r.Save(kProgramFile, kPageDown); },
       "nubric.exe",
       kPgDn,
       kFiveDowns,
       0},
      {"edited: the old entries all go",
       {{kProgramFile, {FileStatus::Read, "[Default]\nVolumeDown = {PGDN}\nMute = {UP}\n"}}},
       [](Running& r) { r.Save(kProgramFile, "[Default]\nVolumeDown = {END}\n"); },
       "nubric.exe",
       "down 35, up 35",
       kFiveDowns,
       0},
      {"deleted: the built-in keys",
       {{kProgramFile, {FileStatus::Read, "[Default]\nVolumeDown = {PGDN}\nMute = {UP}\n"}}},
       [](Running& r) { r.Delete(kProgramFile); },
       "nubric.exe",
       kDown,
       kFiveDowns,
       0},
      {"made in %APPDATA%\\NUBRIC: takes over from the one beside the program",
       {{kProgramFile, {FileStatus::Read, kPageDown}}},
       [](Running& r) { r.Save(kUserFile, kHome); },
       "nubric.exe",
       kHomeKey,
       kFiveDowns,
       0},
      {"the user's deleted: the one beside the program again",
       {{kProgramFile, {FileStatus::Read, kPageDown}}, {kUserFile, {FileStatus::Read, kHome}}},
       [](Running& r) { r.Delete(kUserFile); },
       "nubric.exe",
       kPgDn,
       kFiveDowns,
       0},
      {"the mode in force takes its section",
       {},
       [](Running& r) { r.Save(kProgramFile, "[Default]\nMute = {UP}\n[A]\nMute = {END}\n"); },
       "nubric.exe -a",
       kDown,
       "down 35, up 35",
       0},
      {"saved with a problem: its box, and the keys from before, its good entries too",
       {{kProgramFile, {FileStatus::Read, kPageDown}}},
       [](Running& r) { r.Save(kProgramFile, kBadName + "Mute = {UP}\n"); },
       "nubric.exe",
       kPgDn,
       kFiveDowns,
       1},
      {"saved unreadable: its box once the reads have failed for a while, the keys from before",
       {{kProgramFile, {FileStatus::Read, kPageDown}}},
       [](Running& r) {
         r.fake.files.byPath[kProgramFile] = {FileStatus::AccessDenied, ""};
         r.window.OnFolderChanged();
         r.Advance(kSettleMs);
       },
       "nubric.exe",
       kPgDn,
       kFiveDowns,
       1},
      {"saved too large: its box, the keys from before",
       {{kProgramFile, {FileStatus::Read, kPageDown}}},
       [](Running& r) { r.Save(kProgramFile, std::string(keymap::kMaxKeyMapFileBytes + 1, ';')); },
       "nubric.exe",
       kPgDn,
       kFiveDowns,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Running running(c.atStart, c.mode);
    c.change(running);
    EXPECT_EQ(running.Press(Button::VolumeDown), c.volumeDown);
    EXPECT_EQ(running.Press(Button::Mute), c.mute);
    EXPECT_EQ(running.fake.notices.posted.size(), c.notices);
    EXPECT_FALSE(running.fake.timers.Due(TimerId::KeyMap)) << "no timer once it is settled";
  }
}

// The file is read once the lookup's files have been as they are for the quiet period: every
// change of the file before its end starts it again, and nothing is read meanwhile.
TEST(KeyMapReload, EachChangeOfTheFileStartsTheQuietPeriodAgain) {
  Running running({});
  running.fake.keyboard.ClearLog();
  running.fake.files.read.clear();
  running.Write(kProgramFile, "");
  running.Advance(200);
  running.Write(kProgramFile, kBadName);
  running.Advance(299);
  EXPECT_EQ(running.fake.log.Log(), "keymaptimer start 300, keymaptimer start 300");
  EXPECT_TRUE(running.fake.files.read.empty());
  running.fake.files.byPath[kProgramFile].bytes = kPageDown;  // its last step, in the same moment
  running.Advance(1);
  EXPECT_EQ(running.fake.files.read, (std::vector<std::string>{kUserFile, kProgramFile}));
  EXPECT_TRUE(running.fake.notices.posted.empty()) << "the half with a problem was never checked";
  EXPECT_EQ(running.VolumeDownKeys(), kPgDn);
}

// A folder where another file is written every 100 ms (the program's folder, %APPDATA%): the
// key map's save is read once, the quiet period after its own change, and never again.
TEST(KeyMapReload, OtherFilesChangingAllTheTimeNeitherHoldTheSaveBackNorReadItAgain) {
  Running running({{kProgramFile, {FileStatus::Read, kHome}}});
  running.fake.files.read.clear();
  running.fake.keyboard.ClearLog();
  running.Advance(50);
  running.Write(kProgramFile, kPageDown);
  std::uint32_t appliedAfter = 0;
  for (std::uint32_t after = 100; after <= 3000; after += 100) {
    running.Advance(100);
    running.window.OnFolderChanged();  // another file written
    if (appliedAfter == 0 && running.VolumeDownKeys() == kPgDn) {
      appliedAfter = after;
    }
  }
  EXPECT_EQ(appliedAfter, 300u);
  EXPECT_EQ(running.fake.files.read, (std::vector<std::string>{kUserFile, kProgramFile}));
  EXPECT_EQ(running.fake.log.Log(), "keymaptimer start 300, keymaptimer stop");
  EXPECT_FALSE(running.fake.timers.Due(TimerId::KeyMap));
}

// A file written a piece every 100 ms: read 1 s after the first change since the last read,
// however long the writer goes on, and once more the quiet period after its last piece.
TEST(KeyMapReload, AFileThatKeepsChangingIsReadASecondAfterItsFirstChange) {
  Running running({{kProgramFile, {FileStatus::Read, kHome}}});
  running.fake.files.read.clear();
  std::string file = "[Default]\n";
  std::vector<std::uint32_t> readAt;
  for (std::uint32_t at = 0; at < 4000; ++at) {
    if (at % 100 == 0 && at < 2500) {
      file += at < 2400 ? "; piece\n" : "VolumeDown = {PGDN}\n";
      running.Write(kProgramFile, file);
    }
    const std::size_t reads = running.fake.files.read.size();
    running.Advance(1);
    if (running.fake.files.read.size() != reads) readAt.push_back(at + 1);
  }
  EXPECT_EQ(readAt, (std::vector<std::uint32_t>{1000, 2000, 2700}));
  EXPECT_EQ(running.VolumeDownKeys(), kPgDn);
}

// Another program holds the saved file for three reads: the keys from before stay meanwhile, the
// file is read again every 250 ms, and the fourth read applies it without a box.
TEST(KeyMapReload, AFileLockedForThreeReadsIsReadAgainUntilItCanBe) {
  Running running({{kProgramFile, {FileStatus::Read, kPageDown}}});
  running.fake.files.byPath[kProgramFile].lockedReads = 3;
  running.fake.keyboard.ClearLog();
  running.Write(kProgramFile, kHome);
  for (int read = 1; read <= 3; ++read) {
    running.Advance(read == 1 ? 300 : 250);
    EXPECT_EQ(running.VolumeDownKeys(), kPgDn) << "after read " << read;
  }
  running.Advance(250);
  EXPECT_EQ(running.VolumeDownKeys(), kHomeKey);
  EXPECT_EQ(running.fake.log.Log(),
            "keymaptimer start 300, keymaptimer stop, keymaptimer start 250, keymaptimer stop, "
            "keymaptimer start 250, keymaptimer stop, keymaptimer start 250, keymaptimer stop");
  EXPECT_TRUE(running.fake.notices.posted.empty());
  EXPECT_FALSE(running.fake.timers.Due(TimerId::KeyMap));
}

// Held for good: after 5 s of reads one box says so, the keys from before stay, and the reads
// stop; nothing runs until the next change.
TEST(KeyMapReload, AFileLockedForLongerIsOneBoxAndTheKeysFromBefore) {
  Running running({{kProgramFile, {FileStatus::Read, kPageDown}}});
  running.fake.files.byPath[kProgramFile].lockedReads = 1000;
  running.Write(kProgramFile, kHome);
  running.Advance(300 + keymap::kKeyMapRetryForMs - 1);
  EXPECT_TRUE(running.fake.notices.posted.empty());
  running.Advance(kSettleMs);
  ASSERT_EQ(running.fake.notices.posted.size(), 1u);
  EXPECT_EQ(running.fake.notices.posted[0],
            "The key map file cannot be read:\n" + kProgramFile +
                "\nAnother program has it open.\n"
                "The keys from before stay until it is saved again.");
  EXPECT_EQ(running.VolumeDownKeys(), kPgDn);
  EXPECT_FALSE(running.fake.timers.Due(TimerId::KeyMap));

  running.fake.files.byPath[kProgramFile].lockedReads = 0;  // let go, and saved again
  running.window.OnBoxClosed();
  running.Save(kProgramFile, kHome + "\n");
  EXPECT_EQ(running.VolumeDownKeys(), kHomeKey);
  EXPECT_EQ(running.fake.notices.posted.size(), 1u);
}

// At start a file that cannot be read for a moment is read again before the built-in keys are
// settled on; read, it applies as at start: its entries that are in order, and its one box.
TEST(KeyMapReload, AtStartAFileLockedForAMomentIsReadAgain) {
  Running locked({{kProgramFile, {FileStatus::Read, kBadName + "Mute = {UP}\n", 3}}});
  EXPECT_EQ(locked.PressNow(Button::Mute), kFiveDowns) << "the built-in keys meanwhile";
  EXPECT_TRUE(locked.fake.notices.posted.empty());
  locked.Advance(kSettleMs);
  EXPECT_EQ(locked.Press(Button::Mute), "down 38, up 38");
  ASSERT_EQ(locked.fake.notices.posted.size(), 1u);
  EXPECT_EQ(locked.fake.notices.posted[0].find(
                "The key map file has problems. NUBRIC runs anyway; each problem says what is "
                "used instead.\n"),
            0u);

  Running held({{kProgramFile, {FileStatus::Read, kPageDown, 1000}}});
  held.Advance(kSettleMs);
  ASSERT_EQ(held.fake.notices.posted.size(), 1u);
  EXPECT_EQ(held.fake.notices.posted[0], "The key map file cannot be read:\n" + kProgramFile +
                                             "\nAnother program has it open.\n"
                                             "NUBRIC runs with its built-in keys.");
  EXPECT_EQ(held.Press(Button::VolumeDown), kDown);
  EXPECT_FALSE(held.fake.timers.Due(TimerId::KeyMap));
}

// A save in two steps 800 ms apart: the first half is read on its own and has a problem, which
// changes nothing but shows its box; the whole file applies, and that box, out of date, goes.
TEST(KeyMapReload, AHalfWrittenFileChangesNothingAndItsBoxGoesOnceTheWholeApplies) {
  Running running({{kProgramFile, {FileStatus::Read, kPageDown}}});
  running.fake.keyboard.ClearLog();
  running.Write(kProgramFile, "[Default]\nVolumeDown = {HOME}\nMu");
  running.Advance(800);
  ASSERT_EQ(running.fake.notices.posted.size(), 1u);
  EXPECT_NE(running.fake.notices.posted[0].find(
                "The key map file has problems. The keys from before stay until it is saved "
                "without problems.\n"),
            std::string::npos);
  EXPECT_NE(running.fake.notices.posted[0].find("line 3:\n    Mu\n"), std::string::npos);
  EXPECT_EQ(running.VolumeDownKeys(), kPgDn);

  running.Write(kProgramFile, "[Default]\nVolumeDown = {HOME}\nMute = {UP}\n");
  running.Advance(kSettleMs);
  EXPECT_EQ(running.VolumeDownKeys(), kHomeKey);
  EXPECT_EQ(running.fake.notices.ended, 1);
  running.window.OnBoxClosed();
  EXPECT_EQ(running.fake.notices.posted.size(), 1u) << "nothing to say about the whole file";
}

// A save that is not finished yet never applies, even when the part written so far is in order:
// each step of a writer, then what volume down sends at times after the first step. A file its
// writer still has open counts once it is closed, or once it has stayed as it is for 2 s (an
// editor that keeps its file open all the time); an empty file also waits 2 s, for a program that
// empties the file, closes it and writes it again.
TEST(KeyMapReload, AFileStillBeingWrittenNeverApplies) {
  struct Step {
    std::uint32_t at;
    std::string bytes;
    bool open;  // the writer still has the file open after this step
  };
  struct Probe {
    std::uint32_t at;
    std::string volumeDown;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
    std::vector<Probe> probes;
  } cases[] = {
      {"kept open, the first step empty",
       {{0, "", true}, {800, kHome, true}, {820, kHome, false}},
       {{400, kPgDn}, {790, kPgDn}, {1300, kHomeKey}}},
      {"kept open, the first step whole lines",
       {{0, "[Default]\nMute = {UP}\n", true}, {800, kHome, true}, {820, kHome, false}},
       {{400, kPgDn}, {790, kPgDn}, {1300, kHomeKey}}},
      {"emptied, closed, written again 0.8 s later",
       {{0, "", false}, {800, kHome, false}},
       {{400, kPgDn}, {790, kPgDn}, {1300, kHomeKey}}},
      {"an editor that keeps the file open: the save counts after 2 s unchanged",
       {{0, kHome, true}},
       {{400, kPgDn}, {1900, kPgDn}, {2600, kHomeKey}}},
      {"an empty file that stays: after 2 s, the built-in keys",
       {{0, "", false}},
       {{400, kPgDn}, {1900, kPgDn}, {2600, kDown}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Running running({{kProgramFile, {FileStatus::Read, kPageDown}}});
    running.fake.keyboard.ClearLog();
    const std::uint32_t start = running.fake.clock.tick;
    std::size_t next = 0;
    for (const Probe& probe : c.probes) {
      for (; next < c.steps.size() && c.steps[next].at <= probe.at; ++next) {
        running.Advance(start + c.steps[next].at - running.fake.clock.tick);
        running.fake.files.byPath[kProgramFile].openForWriting = c.steps[next].open;
        running.Write(kProgramFile, c.steps[next].bytes);
      }
      running.Advance(start + probe.at - running.fake.clock.tick);
      EXPECT_EQ(running.VolumeDownKeys(), probe.volumeDown) << "at " << probe.at << " ms";
    }
    EXPECT_TRUE(running.fake.notices.posted.empty()) << running.fake.notices.posted.front();
  }
}

// One key map box at a time: a newer problem closes the box of the older one and follows it.
TEST(KeyMapReload, ANewerProblemReplacesTheOlderOnesBox) {
  Running running({{kProgramFile, {FileStatus::Read, kBadName}}});
  ASSERT_EQ(running.fake.notices.posted.size(), 1u);
  running.Save(kProgramFile, "[Default]\nVolumeUp = {END}\nMoot = x\n");
  EXPECT_EQ(running.fake.notices.ended, 1);
  EXPECT_EQ(running.fake.notices.posted.size(), 1u) << "the next waits until the box has gone";
  running.Save(kProgramFile, "[Default]\nVolumeUp = {HOME}\nBotton255 = x\n");
  EXPECT_EQ(running.fake.notices.ended, 2);
  EXPECT_EQ(running.Press(Button::VolumeUp), "down 38, up 38") << "neither applied";

  running.window.OnBoxClosed();
  ASSERT_EQ(running.fake.notices.posted.size(), 2u);
  EXPECT_NE(running.fake.notices.posted[1].find("Botton255 = x"), std::string::npos);
  EXPECT_EQ(running.fake.notices.posted[1].find("Moot"), std::string::npos);
  running.window.OnBoxClosed();
  EXPECT_EQ(running.fake.notices.posted.size(), 2u);
  EXPECT_EQ(running.fake.notices.ended, 2);
}

// A change in the folders that leaves the lookup's files as they were does nothing at all: no
// timer, no read, the start's box not shown a second time.
TEST(KeyMapReload, AChangeThatLeavesTheFileAsItWasDoesNothing) {
  for (const std::string& file : {std::string(), kBadName}) {
    SCOPED_TRACE(file);
    Running running(file.empty() ? Files{} : Files{{kProgramFile, {FileStatus::Read, file}}});
    running.window.OnBoxClosed();
    const std::size_t notices = running.fake.notices.posted.size();
    running.fake.keyboard.ClearLog();
    running.fake.files.read.clear();
    running.window.OnFolderChanged();
    running.Advance(kSettleMs);
    EXPECT_EQ(running.fake.notices.posted.size(), notices);
    EXPECT_EQ(running.fake.log.Log(), "");
    EXPECT_TRUE(running.fake.files.read.empty());
  }
}

// Through the program's own loop: the box at start is open when a bad save comes; it is closed
// for it, and the save's box follows.
TEST(KeyMapReload, ABadSaveWhileTheStartsBoxIsOpenReplacesIt) {
  PlatformFakes fake;
  fake.files.byPath[kProgramFile] = {FileStatus::Read, kBadName};
  fake.windows.messages = [&](MainWindowHandlers& window) {
    window.OnFirstShow();
    window.OnActivated();
    // The start's box is open when the bad save comes and its quiet period ends.
    fake.files.byPath[kProgramFile] = {FileStatus::Read, "[Default]\nMoot = x\n"};
    window.OnFolderChanged();
    window.OnKeyMapTimer();
    window.OnBoxClosed();  // the start's box, ended for the save
    window.OnBoxClosed();  // the save's box
    window.OnClose();
  };
  RunProgram(fake.Bundle());
  EXPECT_EQ(fake.log.Log({"notice", "endnotice"})
                .find("notice The key map file has problems. NUBRIC "
                      "runs anyway"),
            0u);
  EXPECT_EQ(fake.log.Count("notice"), 2u);
  EXPECT_EQ(fake.log.Count("endnotice"), 1u);
  EXPECT_NE(fake.log.Log({"notice"}).find("Moot = x"), std::string::npos);
}

// The reload by itself, on a fake file system; each step is a change of the files (or none) and
// the reload's answer.
struct Reload {
  Reload() { reload.Start(RemapMode::Default, 0); }
  void Put(const std::string& path, FileStatus status, const std::string& bytes = "") {
    files.byPath[path] = {status, bytes};
  }

  FakeFiles files;
  FakeFolderWatch watch;
  FakeKeyboard keyboard;
  keymap::FakeAnsiCodePage codePage;
  KeyTable table;
  keymap::KeyMapReload reload{files, watch, codePage, keyboard, kEnglishTexts, table};
};

// When the file is read after a change: at the end of the quiet period, but never later than
// kKeyMapLatestMs after the first change since the last read; a change that leaves the lookup's
// files as they were, no wait.
TEST(KeyMapReloadRules, HowLongAChangeWaits) {
  const struct {
    const char* bytes;  // nullptr: no change of the file
    std::uint32_t now;
    std::uint32_t wait;
  } changes[] = {
      {nullptr, 0, 0},     // no file, as at start
      {"; 1", 1000, 300},  // the file saved: the first change
      {nullptr, 1100, 0},  // another file
      {"; 2", 1200, 300},  // the file again: the quiet period starts again
      {"; 3", 1750, 250},  // what is left of the second since the first change
      {"; 4", 1999, 1},    // at its very end
      {"; 5", 2100, 1},    // past it (the timer came late): read at once
  };
  Reload r;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.now);
    if (c.bytes) r.Put(kProgramFile, FileStatus::Read, c.bytes);
    EXPECT_EQ(r.reload.FolderChanged(c.now).waitMs, c.wait);
  }
  EXPECT_TRUE(r.reload.WaitOver(2110).settled);
  r.Put(kProgramFile, FileStatus::Read, "; 6");
  EXPECT_EQ(r.reload.FolderChanged(5000).waitMs, 300u) << "the read ended that save: a new first "
                                                          "change";
}

// A failure that passes is read again until kKeyMapRetryForMs after the first one of its run;
// another failure, or a read, ends the run.
TEST(KeyMapReloadRules, WhichReadsAreTriedAgain) {
  const struct {
    FileStatus status;
    std::uint32_t now;
    bool again;
  } reads[] = {
      {FileStatus::InUse, 1000, true},      {FileStatus::AccessDenied, 1250, true},
      {FileStatus::Unreadable, 5999, true}, {FileStatus::InUse, 6000, false},
      {FileStatus::InUse, 9000, true},      {FileStatus::Read, 9250, false},
      {FileStatus::IsFolder, 9500, false},  {FileStatus::TooLarge, 9750, false},
      {FileStatus::Missing, 10000, false},  {FileStatus::InUse, 20000, true},
  };
  Reload r;
  for (const auto& read : reads) {
    SCOPED_TRACE(read.now);
    r.Put(kProgramFile, read.status, "; in order");
    EXPECT_EQ(r.reload.WaitOver(read.now).waitMs, read.again ? keymap::kKeyMapRetryMs : 0u);
  }
}

// Any change of what the lookup finds, its place, bytes or status, is another file to settle;
// the same again is not.
TEST(KeyMapReloadRules, AnyChangeOfPlaceBytesOrStatusIsAnotherFile) {
  const struct {
    const std::string* path;  // nullptr: no file
    FileStatus status;
    const char* bytes;
    bool settled;
  } founds[] = {
      {nullptr, FileStatus::Missing, "", false},  // as at start
      {&kProgramFile, FileStatus::Read, "[A]\n", true},
      {&kProgramFile, FileStatus::Read, "[A]\n", false},
      {&kUserFile, FileStatus::Read, "[A]\n", true},  // the user's takes over
      {&kUserFile, FileStatus::Read, "[B]\n", true},
      {&kUserFile, FileStatus::IsFolder, "", true},
      {nullptr, FileStatus::Missing, "", true},
  };
  Reload r;
  std::uint32_t now = 0;
  for (const auto& found : founds) {
    SCOPED_TRACE(std::string(found.path ? *found.path : "none") + " " + found.bytes);
    r.files.byPath.clear();
    if (found.path) r.Put(*found.path, found.status, found.bytes);
    EXPECT_EQ(r.reload.WaitOver(now += 1000).settled, found.settled);
  }
}

}  // namespace
}  // namespace nubric
