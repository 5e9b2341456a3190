// A recording fake of the whole platform, with one log for every call with an effect, in call
// order: key events, hot keys and atoms, processes, the mutex, memory and the windows. Queries
// (the tick, sizes, the command line...) answer from its settings and are not logged.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fake/fake_ansi_code_page.h"
#include "fake/fake_hot_keys.h"
#include "fake/fake_keyboard.h"
#include "keymap/files.h"
#include "keymap/folder_watch.h"
#include "language/ui_language.h"
#include "platform/banner.h"
#include "platform/platform.h"
#include "remap/clock.h"
#include "remap/error_box.h"
#include "remap/program_in_front.h"
#include "shell/processes.h"
#include "shell/program_windows.h"
#include "shell/raw_command_line.h"
#include "shell/single_instance.h"
#include "trim/memory_blocks.h"
#include "trim/trim_timer.h"

namespace nubric {

// One of the two banners, logged under its name ("show toggle-banner at 566,376").
class FakeBanner final : public Banner {
 public:
  FakeBanner(CallLog& log, std::string name, const char* caption);

  bool visible = false;
  std::string caption;

  void SetCaption(const char* utf8) override;
  void ShowAt(std::int32_t left, std::int32_t top) override;
  void Hide() override;

 private:
  CallLog& log_;
  std::string name_;
};

class FakePlatform : public FakeKeyboard,
                     public Clock,
                     public Processes,
                     public SingleInstance,
                     public CommandLine,
                     public MemoryBlocks,
                     public ProgramWindows,
                     public HiddenWindow,
                     public TrimTimer,
                     public Screen,
                     public ErrorBox,
                     public Notices,
                     public Files,
                     public FolderWatch,
                     public ForegroundWindows,
                     public UiLanguage {
 public:
  FakePlatform();
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  // Every interface of the platform, answered by this fake.
  Platform Bundle();

  // --- settings a test may change ---
  std::uint32_t tick = 0;  // Sleep advances it
  bool startSucceeds = true;
  std::string systemDirectory = "C:\\windows\\system32";
  bool otherInstanceRuns = false;
  std::string commandLine = "nubric.exe";
  bool allocationSucceeds = true;
  // Fill every block with 0xA5 when it is handed out, and check at its free whether every
  // byte was zeroed ("free zeroed" / "free not-zeroed").
  bool poisonBlocks = false;
  std::int32_t screenWidth = 1280;
  std::int32_t screenHeight = 800;
  // Called by Run between the main window's activation and its closing: the "running" phase.
  std::function<void()> whileRunning;
  // Called by ShowError while the box is open: messages its modal loop hands on.
  std::function<void()> whileErrorBoxOpen;
  // Called by Run for each posted notice, after the main window's activation, while its box is
  // open; OnBoxClosed follows.
  std::function<void()> whileNoticeOpen;
  std::string userDataFolder = "C:\\Users\\aki\\AppData\\Roaming";
  std::string programFolder = "C:\\Program Files\\NUBRIC";
  struct File {
    FileStatus status = FileStatus::Read;
    std::string bytes;
    int lockedReads = 0;  // the next reads find it in use (another program holds it)
  };
  std::map<std::string, File> files;  // by path; every other path is missing
  keymap::FakeAnsiCodePage codePage;
  // The foreground window (0: none) and the program file name of each window; a window without
  // one cannot be asked (gone, or its process refuses).
  std::uintptr_t windowInFront = 0;
  std::map<std::uintptr_t, std::string> programOfWindow;
  Language language = Language::English;  // the user's UI language

  // --- state a test may inspect ---
  std::string applicationTitle;
  std::vector<std::string> filesRead;  // the paths ReadFile was asked for, in order
  int windowInFrontQueries = 0;
  std::vector<std::uintptr_t> programFileNameQueries;  // the windows asked about, in order
  std::vector<std::string> notices;                    // posted, not yet shown by Run
  MainWindowHandlers* handlers = nullptr;              // the running windows' (Run)
  bool windowsCreated = false;
  bool trimTimerEnabled = false;
  bool retryTimerEnabled = false;
  // When the key map timer runs out; none while it does not run.
  std::optional<std::uint32_t> keyMapTimerDue;
  int endedNotices = 0;                     // EndNotice calls
  std::vector<std::string> watchedFolders;  // as WatchFolders was given them
  FakeBanner toggleBanner;
  FakeBanner memoryBanner;
  FakeHotKeys hotKeys{*this};

  // --- Clock ---
  std::uint32_t Tick() override { return tick; }
  void Sleep(std::uint32_t milliseconds) override;
  // --- Processes ---
  std::uint32_t StartProgram(const char* commandLineText, const WindowPlacement& placement,
                             std::uint32_t inputIdleWaitMs) override;
  std::size_t SystemDirectory(char* buffer, std::size_t capacity) override;
  // --- SingleInstance ---
  bool ClaimSingleInstance(const char* name) override;
  // --- CommandLine ---
  const char* CommandLineText() override { return commandLine.c_str(); }
  void ToUpperAnsi(char* text, std::size_t length) override;
  // --- MemoryBlocks ---
  void* AllocateFixed(std::size_t bytes) override;
  void Free(void* block) override;
  // --- ProgramWindows: the windows' lifecycle as the Win32 backend drives it ---
  void Run(const char* title, MainWindowHandlers& windowHandlers) override;
  // --- HiddenWindow ---
  void MoveOutOfSight() override;
  void SetRetryTimerEnabled(bool enabled) override;
  // --- TrimTimer ---
  void SetTrimTimerEnabled(bool enabled) override;
  void StartKeyMapTimer(std::uint32_t milliseconds) override;
  // --- Screen ---
  std::int32_t Width() override { return screenWidth; }
  std::int32_t Height() override { return screenHeight; }
  // --- ErrorBox ---
  void ShowError(const char* utf8Text) override;
  // --- Notices ---
  void PostNotice(const char* utf8Text) override;
  void EndNotice() override;
  // --- Files ---
  Text UserDataFolder() override { return Text(userDataFolder); }
  Text ProgramFolder() override { return Text(programFolder); }
  FileStatus ReadFile(const char* path, std::size_t maxBytes, Text& bytes) override;
  // The digest of the file's status and bytes; 0 for none.
  std::uint32_t FileStamp(const char* path) override;
  // --- FolderWatch ---
  void WatchFolders(std::span<const Text, kWatchedFolders> folders) override;
  // --- ForegroundWindows ---
  std::uintptr_t WindowInFront() override;
  Text ProgramFileName(std::uintptr_t window) override;
  // --- UiLanguage ---
  Language UserLanguage() const override { return language; }

 private:
  std::uint32_t nextProcessId_ = 4000;
  std::map<void*, std::size_t> blocks_;
};

}  // namespace nubric
