#include "shell/main_window.h"

#include "keymap/user_key_map.h"
#include "platform/form_facts.h"
#include "shell/options.h"

namespace nubric {

MainWindow::MainWindow(const Platform& platform)
    : keyboard_(platform.keyboard),
      commandLine_(platform.commandLine),
      mainForm_(platform.mainForm),
      notices_(platform.notices),
      files_(platform.files),
      codePage_(platform.codePage),
      hotKeys_(platform.hotKeys, platform.mainForm),
      dispatcher_(platform.keyboard, platform.clock, hotKeys_, platform.toggleBanner,
                  platform.screen, platform.errorBox),
      trim_(platform.mainForm, platform.memoryBanner, platform.screen, platform.memory),
      launcher_(platform.processes) {}

// Runs before the window is first displayed, so it is never seen where the system placed it.
// The timer starts before any resource monitor, and the mode and the key table are final before
// the hot keys can bring a message. The key map's message is posted last: it comes up once the
// main form is shown and activated, with the buttons already working. A message that did not fit
// in memory is left out; the keys it is about work all the same.
void MainWindow::FormShow() {
  RemapState& state = dispatcher_.State();
  state.lastToggleTick = 0;
  const Options options = ReadOptions(commandLine_);
  if (options.memoryTrim) mainForm_.SetTrimTimerEnabled(true);
  state.mode = options.mode;
  const Text notice = keymap::LoadUserKeyMap(files_, codePage_, keyboard_, state.mode, userKeys_,
                                             dispatcher_.Table());
  for (int i = 0; i < options.resourceMonitors; ++i) {
    launcher_.LaunchSystemProgram("resmon.exe", "", kStyleNormal);
  }
  hotKeys_.SetHotKeys(HotKeySetOp::RegisterAll);
  mainForm_.SetClientWidth(form_facts::kMainFormHiddenClientSize);
  mainForm_.SetClientHeight(form_facts::kMainFormHiddenClientSize);
  mainForm_.SetTop(form_facts::kMainFormHiddenTop);
  if (!notice.Empty() && !notice.Failed()) notices_.PostNotice(notice.CStr());
}

// Ends the tablet vendor's button utility, which would take the same buttons, at every
// activation, whether or not it runs; the termination command's own result is of no interest.
void MainWindow::FormActivate() {
  launcher_.LaunchSystemProgram("taskkill.exe", "/im MGSysCtrl.exe /f", kStyleHidden);
}

void MainWindow::FormClose() { hotKeys_.SetHotKeys(HotKeySetOp::ReleaseAll); }

void MainWindow::Timer1Timer() { trim_.Fire(); }

void MainWindow::WMHotKey(std::uint32_t id, std::uint32_t pressTick) {
  dispatcher_.HandleHotKey(id, pressTick);
}

}  // namespace nubric
