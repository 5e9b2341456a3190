// The hidden main window's state and handlers, all in one place: each hands its message to the
// part of the program that does the work.
#pragma once

#include <cstdint>

#include "keymap/ansi_code_page.h"
#include "keymap/files.h"
#include "keymap/folder_watch.h"
#include "keymap/key_map_watch.h"
#include "language/texts.h"
#include "platform/platform.h"
#include "remap/dispatcher.h"
#include "remap/hot_key_set.h"
#include "remap/key_table.h"
#include "shell/launcher.h"
#include "shell/notice_queue.h"
#include "shell/program_windows.h"
#include "shell/raw_command_line.h"
#include "trim/memory_trim.h"
#include "trim/trim_timer.h"

namespace nubric {

class MainWindow final : public MainWindowHandlers {
 public:
  explicit MainWindow(const Platform& platform);

  void OnFirstShow() override;
  void OnActivated() override;
  void OnClose() override;
  void OnTrimTimer() override;
  void OnRetryTimer() override;
  void OnHotKey(ButtonSet buttons, std::uint32_t pressTick) override;
  void OnKeyMapSaved() override;
  void OnKeyMapTimer() override;
  void OnBoxClosed() override;

  // A button another program still holds this long after start is reported.
  static constexpr std::uint32_t kTakeButtonsMs = 10000;

 private:
  void UpdateRetryTimer();
  void ReportMissingButtons();
  void RefreshKeyMap();

  Keyboard& keyboard_;
  Clock& clock_;
  CommandLine& commandLine_;
  HiddenWindow& hiddenWindow_;
  TrimTimer& trimTimer_;
  Files& files_;
  FolderWatch& folderWatch_;
  const keymap::AnsiCodePage& codePage_;
  // The user's language, as it was at start.
  const Texts& texts_;
  // The dispatcher's table, built in until a key map applies; LoadUserKeyMap replaces its
  // contents whole whenever it applies a file.
  KeyTable keyTable_;
  keymap::KeyMapWatch keyMapWatch_;
  NoticeQueue notices_;
  HotKeySet hotKeys_;
  Dispatcher dispatcher_;
  MemoryTrim trim_;
  Launcher launcher_;
  std::uint32_t startTick_ = 0;  // when OnFirstShow registered the hot keys
  // Set once every button was held at some moment, or a missing one has been reported: there is
  // nothing (more) to say about the start.
  bool startSettled_ = false;
};

}  // namespace nubric
