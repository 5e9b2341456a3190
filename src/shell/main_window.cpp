#include "shell/main_window.h"

#include <utility>

#include "shell/icon_menu.h"
#include "shell/menu_files.h"
#include "shell/options.h"

namespace nubric {

MainWindow::MainWindow(const Platform& platform)
    : clock_(platform.clock),
      commandLine_(platform.commandLine),
      hiddenWindow_(platform.mainWindow),
      files_(platform.files),
      notificationArea_(platform.notificationArea),
      documents_(platform.documents),
      keySettings_(platform.keySettings),
      timers_(platform.timers),
      texts_(platform.uiLanguage.UserTexts()),
      keyMapReload_(platform.files, platform.folderWatch, platform.codePage, platform.keyboard,
                    texts_, keyTable_),
      notices_(platform.notices),
      hotKeys_(platform.hotKeys),
      dispatcher_(platform.keyboard, platform.clock, hotKeys_, keyTable_, platform.toggleBanner,
                  platform.screen, platform.errorBox, platform.foregroundWindows),
      trim_(platform.timers, platform.memoryBanner, platform.screen, platform.memory),
      launcher_(platform.processes) {}

// Runs before the window is first displayed, so it is never seen where the system placed it.
// The timer starts before any resource monitor, and the mode and the key table are final before
// the hot keys can bring a message. The key map's message is posted last: it comes up once the
// main window is shown and activated, with the buttons already working.
void MainWindow::OnFirstShow() {
  const Options options = ReadOptions(commandLine_);
  if (options.memoryTrim) trim_.Start();
  dispatcher_.SetMode(options.mode);
  Follow(keyMapReload_.Start(options.mode, clock_.Tick()));
  for (int i = 0; i < options.resourceMonitors; ++i) {
    launcher_.LaunchSystemProgram("resmon.exe", "", WindowShow::Normal);
  }
  hotKeys_.SetHotKeys(HotKeySetOp::RegisterAll);
  TakeButtons();
  ShowIcon();
  hiddenWindow_.MoveOutOfSight();
  notices_.Start();
}

// Ends the tablet vendor's button utility, which would take the same buttons, at every
// activation, whether or not it runs; the termination command's own result is of no interest.
// A button that utility (or another program) held when OnFirstShow registered the hot keys is
// tried again by the retry timer until it is taken: the utility ends a moment after the command
// starts.
void MainWindow::OnActivated() {
  launcher_.LaunchSystemProgram("taskkill.exe", "/im MGSysCtrl.exe /f", WindowShow::Hidden);
  hotKeys_.RegisterMissing();
  UpdateRetryTimer();
}

void MainWindow::OnClose() {
  hotKeys_.SetHotKeys(HotKeySetOp::ReleaseAll);
  notificationArea_.RemoveIcon();
  UpdateRetryTimer();
}

void MainWindow::OnTrimTimer() { trim_.Fire(); }

void MainWindow::OnFolderChanged() { Follow(keyMapReload_.FolderChanged(clock_.Tick())); }

// The key map's timer runs out once: the reload asks for each wait anew.
void MainWindow::OnKeyMapTimer() {
  timers_.StopTimer(TimerId::KeyMap);
  Follow(keyMapReload_.WaitOver(clock_.Tick()));
}

void MainWindow::OnBoxClosed() { notices_.Closed(); }

void MainWindow::Follow(keymap::ReloadStep step) {
  if (step.waitMs != 0) timers_.StartTimer(TimerId::KeyMap, step.waitMs);
  if (step.settled) notices_.SetKeyMapMessage(std::move(step.message));
}

void MainWindow::OnHotKey(std::uint32_t hotKeyId, std::uint32_t pressTick) {
  const bool wasOn = dispatcher_.State().volumeKeysRemapped;
  dispatcher_.HandleHotKey(hotKeys_.ButtonsOf(hotKeyId), pressTick);
  AfterRemappingSwitched(wasOn);
}

// A toggle that switched the remapping on has tried the missing buttons again; one still missing
// is waited for, and reported, as at start. The icon shows the state after every switch.
void MainWindow::AfterRemappingSwitched(bool wasOn) {
  const bool on = dispatcher_.State().volumeKeysRemapped;
  if (!wasOn && on) TakeButtons();
  if (wasOn != on) ShowIcon();
  UpdateRetryTimer();
}

void MainWindow::ToggleRemapping() {
  const bool wasOn = dispatcher_.State().volumeKeysRemapped;
  dispatcher_.ToggleRemapping();
  AfterRemappingSwitched(wasOn);
}

// The menu is made when it is asked for, so that it shows the state and the key map's last
// check as they are at that moment.
void MainWindow::OnIconMenu() {
  const RemapState& state = dispatcher_.State();
  const IconMenu menu = MakeIconMenu(texts_, state.volumeKeysRemapped, notices_.KeyMapProblems());
  switch (menu.Choice(notificationArea_.ChooseFromMenu(menu.items.data(), menu.count))) {
    case MenuChoice::Remapping: ToggleRemapping(); break;
    case MenuChoice::KeyMap: EditKeyMap(files_, documents_, launcher_, texts_); break;
    case MenuChoice::KeySettings: keySettings_.Open(state.mode, texts_); break;
    case MenuChoice::Problems: notices_.ShowKeyMapAgain(); break;
    case MenuChoice::About: notices_.Add(AboutText(files_, texts_)); break;
    case MenuChoice::Exit: hiddenWindow_.Close(); break;
    case MenuChoice::None: break;
  }
}

void MainWindow::OnTaskbarCreated() { ShowIcon(); }

// Without a notification area the program runs on as it would with one.
void MainWindow::ShowIcon() {
  const RemapState& state = dispatcher_.State();
  const Text tip = IconTooltip(texts_, state.mode, state.volumeKeysRemapped);
  notificationArea_.ShowIcon(state.volumeKeysRemapped ? IconLook::On : IconLook::Off, tip.CStr());
}

void MainWindow::OnRetryTimer() {
  hotKeys_.RegisterMissing();
  if (!buttonsSettled_ && hotKeys_.AnyMissing() &&
      clock_.Tick() - takeButtonsSince_ >= kTakeButtonsMs) {
    buttonsSettled_ = true;
    ReportMissingButtons();
  }
  UpdateRetryTimer();
}

void MainWindow::TakeButtons() {
  takeButtonsSince_ = clock_.Tick();
  buttonsSettled_ = false;
}

// The timer runs only while a button is missing: with all four held, an idle program stays idle.
void MainWindow::UpdateRetryTimer() {
  const bool missing = hotKeys_.AnyMissing();
  if (!missing) buttonsSettled_ = true;
  if (std::exchange(retryTimerRunning_, missing) == missing) return;
  if (missing) {
    timers_.StartTimer(TimerId::HotKeyRetry, kRetryTimerIntervalMs);
  } else {
    timers_.StopTimer(TimerId::HotKeyRetry);
  }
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
