// The program entry: the Win32 backend under the program's logic.
#include <windows.h>

#include "shell/program.h"
#include "win32/application.h"
#include "win32/win32_ansi_code_page.h"
#include "win32/win32_files.h"
#include "win32/win32_keyboard.h"
#include "win32/win32_system.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  nubric::win32::Win32Keyboard keyboard;
  nubric::win32::Win32System system;
  nubric::win32::Win32Files files;
  const nubric::win32::Win32AnsiCodePage codePage;
  nubric::win32::ApplicationWindow application(instance, showCommand);
  return nubric::RunProgram({.keyboard = keyboard,
                             .hotKeys = system,
                             .clock = system,
                             .processes = system,
                             .mutex = system,
                             .commandLine = system,
                             .memory = system,
                             .application = application,
                             .mainForm = application.Main(),
                             .toggleBanner = application.ToggleBanner(),
                             .memoryBanner = application.MemoryBanner(),
                             .screen = application,
                             .errorBox = application,
                             .notices = application,
                             .files = files,
                             .codePage = codePage});
}
