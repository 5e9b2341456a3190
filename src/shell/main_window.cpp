#include "shell/main_window.h"

#include <utility>

#include "keymap/user_key_map.h"
#include "shell/options.h"

namespace nubric {

MainWindow::MainWindow(const Platform& platform)
    : keyboard_(platform.keyboard),
      clock_(platform.clock),
      commandLine_(platform.commandLine),
      hiddenWindow_(platform.mainWindow),
      trimTimer_(platform.trimTimer),
      files_(platform.files),
      folderWatch_(platform.folderWatch),
      codePage_(platform.codePage),
      texts_(TextsFor(platform.uiLanguage.UserLanguage())),
      notices_(platform.notices),
      hotKeys_(platform.hotKeys),
      dispatcher_(platform.keyboard, platform.clock, hotKeys_, keyTable_, platform.toggleBanner,
                  platform.screen, platform.errorBox, platform.foregroundWindows),
      trim_(platform.trimTimer, platform.memoryBanner, platform.screen, platform.memory),
      launcher_(platform.processes) {}

// Runs before the window is first displayed, so it is never seen where the system placed it.
// The timer starts before any resource monitor, and the mode and the key table are final before
// the hot keys can bring a message. The key map's folders are watched, and its files' stamp taken,
// before the file is read, so that no save in between goes unnoticed. Its message is posted
// last: it comes up once the main window is shown and activated, with the buttons already working.
void MainWindow::OnFirstShow() {
  const Options options = ReadOptions(commandLine_);
  if (options.memoryTrim) trimTimer_.SetTrimTimerEnabled(true);
  dispatcher_.SetMode(options.mode);
  folderWatch_.WatchFolders(keymap::KeyMapFolders(files_));
  keyMapWatch_.Changed(keymap::KeyMapStamp(files_), clock_.Tick());
  RefreshKeyMap();
  for (int i = 0; i < options.resourceMonitors; ++i) {
    launcher_.LaunchSystemProgram("resmon.exe", "", WindowShow::Normal);
  }
  hotKeys_.SetHotKeys(HotKeySetOp::RegisterAll);
  startTick_ = clock_.Tick();
  hiddenWindow_.MoveOutOfSight();
  notices_.Start();
}

// Ends the tablet vendor's button utility, which would take the same buttons, at every
// activation, whether or not it runs; the termination command's own result is of no interest.
// A button that utility (or another program) held when OnFirstShow registered the hot keys is tried
// again by the retry timer until it is taken: the utility ends a moment after the command
// starts.
void MainWindow::OnActivated() {
  launcher_.LaunchSystemProgram("taskkill.exe", "/im MGSysCtrl.exe /f", WindowShow::Hidden);
  hotKeys_.RegisterMissing();
  UpdateRetryTimer();
}

void MainWindow::OnClose() {
  hotKeys_.SetHotKeys(HotKeySetOp::ReleaseAll);
  UpdateRetryTimer();
}

void MainWindow::OnTrimTimer() { trim_.Fire(); }

// A change of the key map's files starts the wait for quiet again: the file is read once the
// editor has written it whole, not between its truncation and its last write. Changes of other
// files neither start nor lengthen the wait.
void MainWindow::OnKeyMapSaved() {
  if (const std::uint32_t wait = keyMapWatch_.Changed(keymap::KeyMapStamp(files_), clock_.Tick())) {
    hiddenWindow_.StartKeyMapTimer(wait);
  }
}

void MainWindow::OnKeyMapTimer() { RefreshKeyMap(); }

void MainWindow::OnBoxClosed() { notices_.Closed(); }

// The file as the lookup finds it now, for the mode in force, into the dispatcher's table. A read
// that failed for a moment is tried again before anything changes. A file that is as it was when
// it was read last (no file at start, a save that changed nothing) is left alone, and says nothing
// again; any other makes an open box of the key map's out of date.
void MainWindow::RefreshKeyMap() {
  const keymap::KeyMapFile file = keymap::FindKeyMapFile(files_);
  if (keyMapWatch_.RetryRead(file.status, clock_.Tick())) {
    hiddenWindow_.StartKeyMapTimer(keymap::kKeyMapRetryMs);
    return;
  }
  const keymap::FileFound found = keyMapWatch_.Settle(file);
  if (found == keymap::FileFound::Unchanged) return;
  notices_.SetKeyMapMessage(
      keymap::LoadUserKeyMap(file, codePage_, keyboard_, dispatcher_.State().mode,
                             found == keymap::FileFound::First, texts_, keyTable_));
}

// A toggle that switched the remapping on has tried the missing buttons again; one still
// missing starts the timer.
void MainWindow::OnHotKey(ButtonSet buttons, std::uint32_t pressTick) {
  dispatcher_.HandleHotKey(buttons, pressTick);
  UpdateRetryTimer();
}

void MainWindow::OnRetryTimer() {
  hotKeys_.RegisterMissing();
  if (!startSettled_ && hotKeys_.AnyMissing() && clock_.Tick() - startTick_ >= kTakeButtonsMs) {
    startSettled_ = true;
    ReportMissingButtons();
  }
  UpdateRetryTimer();
}

// The timer runs only while a button is missing: with all four held, an idle program stays idle.
void MainWindow::UpdateRetryTimer() {
  const bool missing = hotKeys_.AnyMissing();
  if (!missing) startSettled_ = true;
  hiddenWindow_.SetRetryTimerEnabled(missing);
}

// One box, whatever the number of buttons.
void MainWindow::ReportMissingButtons() {
  std::size_t count = 0;
  for (const Button button : kButtons) count += hotKeys_.Missing(button) ? 1 : 0;
  Text message;
  message.Append(texts_.heldBefore);
  std::size_t named = 0;
  for (const Button button : kButtons) {
    if (!hotKeys_.Missing(button)) continue;
    if (named != 0) message.Append(named + 1 == count ? texts_.heldAnd : texts_.heldComma);
    message.Append(texts_.buttons[IndexOf(button)]);
    ++named;
  }
  message.Append(count == 1 ? texts_.heldOne : texts_.heldMany);
  notices_.Add(std::move(message));
}

}  // namespace nubric
