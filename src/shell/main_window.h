// The hidden main window's state and handlers, all in one place: each hands its message to the
// part of the program that does the work.
#pragma once

#include <cstdint>

#include "keymap/key_map_reload.h"
#include "language/texts.h"
#include "platform/platform.h"
#include "platform/timers.h"
#include "remap/dispatcher.h"
#include "remap/hot_key_set.h"
#include "remap/key_table.h"
#include "shell/key_settings_window.h"
#include "shell/launcher.h"
#include "shell/notice_queue.h"
#include "shell/notification_area.h"
#include "shell/program_windows.h"
#include "shell/raw_command_line.h"
#include "trim/memory_trim.h"

namespace nubric {

class MainWindow final : public MainWindowHandlers {
 public:
  explicit MainWindow(const Platform& platform);

  void OnFirstShow() override;
  void OnActivated() override;
  void OnClose() override;
  void OnTrimTimer() override;
  void OnRetryTimer() override;
  void OnKeyMapTimer() override;
  void OnHotKey(std::uint32_t hotKeyId, std::uint32_t pressTick) override;
  void OnFolderChanged() override;
  void OnBoxClosed() override;
  void OnIconMenu() override;
  void OnTaskbarCreated() override;

  // A button another program still holds this long after the program set out to take it (at
  // start, or when the toggle switched the remapping on) is reported.
  static constexpr std::uint32_t kTakeButtonsMs = 10000;
  // The timer that tries again to take a button another program holds; it runs only while one is
  // missing.
  static constexpr std::uint32_t kRetryTimerIntervalMs = 500;

 private:
  void TakeButtons();
  void UpdateRetryTimer();
  void ReportMissingButtons();
  void Follow(keymap::ReloadStep step);
  void ToggleRemapping();
  void AfterRemappingSwitched(bool wasOn);
  void ShowIcon();

  Clock& clock_;
  CommandLine& commandLine_;
  HiddenWindow& hiddenWindow_;
  Files& files_;
  NotificationArea& notificationArea_;
  Documents& documents_;
  KeySettingsWindow& keySettings_;
  Timers& timers_;
  // The user's language, as it was at start.
  const Texts& texts_;
  // The dispatcher's table, built in until a key map applies; the reload replaces its contents
  // whole whenever it applies a file.
  KeyTable keyTable_;
  keymap::KeyMapReload keyMapReload_;
  NoticeQueue notices_;
  HotKeySet hotKeys_;
  Dispatcher dispatcher_;
  MemoryTrim trim_;
  Launcher launcher_;
  std::uint32_t takeButtonsSince_ = 0;
  // Set once every button was held at some moment since takeButtonsSince_, or a missing one has
  // been reported: there is nothing (more) to say.
  bool buttonsSettled_ = false;
  bool retryTimerRunning_ = false;
};

}  // namespace nubric
