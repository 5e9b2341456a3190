// One recording fake per interface of the platform, all writing into one log in call order, and
// the bundle of them a MainWindow or RunProgram takes. Nothing here runs a handler: each test
// calls the main window's handlers itself, in the order the system would.
#pragma once

#include "fake/call_log.h"
#include "fake/fake_ansi_code_page.h"
#include "fake/fake_banner.h"
#include "fake/fake_clock.h"
#include "fake/fake_command_line.h"
#include "fake/fake_documents.h"
#include "fake/fake_error_box.h"
#include "fake/fake_files.h"
#include "fake/fake_folder_watch.h"
#include "fake/fake_foreground_windows.h"
#include "fake/fake_hidden_window.h"
#include "fake/fake_hot_keys.h"
#include "fake/fake_key_settings_window.h"
#include "fake/fake_keyboard.h"
#include "fake/fake_memory_blocks.h"
#include "fake/fake_notices.h"
#include "fake/fake_notification_area.h"
#include "fake/fake_processes.h"
#include "fake/fake_program_windows.h"
#include "fake/fake_screen.h"
#include "fake/fake_single_instance.h"
#include "fake/fake_timers.h"
#include "fake/fake_ui_language.h"
#include "platform/platform.h"
#include "platform/window_facts.h"

namespace nubric {

struct PlatformFakes {
  Platform Bundle() { return Bundle(keyboard); }
  // The same with another keyboard in place of the recording one.
  Platform Bundle(Keyboard& keys) {
    return {.keyboard = keys,
            .hotKeys = hotKeys,
            .clock = clock,
            .processes = processes,
            .singleInstance = singleInstance,
            .commandLine = commandLine,
            .memory = memory,
            .windows = windows,
            .mainWindow = mainWindow,
            .timers = timers,
            .toggleBanner = toggleBanner,
            .memoryBanner = memoryBanner,
            .screen = screen,
            .errorBox = errorBox,
            .notices = notices,
            .files = files,
            .folderWatch = folderWatch,
            .foregroundWindows = foregroundWindows,
            .codePage = codePage,
            .uiLanguage = uiLanguage,
            .notificationArea = notificationArea,
            .documents = documents,
            .keySettings = keySettings};
  }

  CallLog log;
  FakeKeyboard keyboard{log};
  FakeHotKeys hotKeys{log};
  FakeClock clock{log};
  FakeProcesses processes{log};
  FakeSingleInstance singleInstance{log};
  FakeCommandLine commandLine;
  FakeMemoryBlocks memory{log};
  FakeProgramWindows windows{log};
  FakeHiddenWindow mainWindow{log};
  FakeTimers timers{log, clock};
  FakeBanner toggleBanner{log, "toggle-banner", window_facts::kToggleBannerPanel.caption};
  FakeBanner memoryBanner{log, "memory-banner", window_facts::kMemoryBannerPanel.caption};
  FakeScreen screen;
  FakeErrorBox errorBox{log};
  FakeNotices notices{log};
  FakeFiles files;
  FakeFolderWatch folderWatch;
  FakeForegroundWindows foregroundWindows;
  keymap::FakeAnsiCodePage codePage;
  FakeUiLanguage uiLanguage;
  FakeNotificationArea notificationArea{log};
  FakeDocuments documents{log};
  FakeKeySettingsWindow keySettings{log};
};

}  // namespace nubric
