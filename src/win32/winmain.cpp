// The process entry: the Win32 backend under the program's logic.
//
// The program starts here directly, without the C run time's start-up code (it is linked with
// -nostartfiles): it has no global constructors or destructors, no thread-local data and no use
// for argv, the raw command line is read from the system, and the C library functions it calls
// (msvcrt's malloc and memset) are ready as soon as msvcrt.dll is loaded.
#include <windows.h>

#include "settings/file_key_map_save.h"
#include "shell/program.h"
#include "win32/taskbar_entry.h"
#include "win32/win32_ansi_code_page.h"
#include "win32/win32_documents.h"
#include "win32/win32_files.h"
#include "win32/win32_folder_watch.h"
#include "win32/win32_keyboard.h"
#include "win32/win32_open_programs.h"
#include "win32/win32_writable_files.h"
#include "win32/win32_system.h"
#include "win32/win32_ui_language.h"

namespace {

// The show command that the starting program asked for, as WinMain's nCmdShow carries it.
int StartShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
}

int RunWithWin32Backend(HINSTANCE instance, int showCommand) {
  nubric::win32::Win32Keyboard keyboard;
  nubric::win32::Win32System system;
  nubric::win32::Win32Files files;
  nubric::win32::Win32ForegroundWindows foregroundWindows;
  nubric::win32::Win32Documents documents;
  const nubric::win32::Win32AnsiCodePage codePage;
  const nubric::win32::Win32UiLanguage uiLanguage;
  nubric::win32::Win32OpenPrograms openPrograms(foregroundWindows);
  nubric::win32::Win32WritableFiles writableFiles;
  nubric::settings::FileKeyMapSave keyMapSave(writableFiles, codePage);
  nubric::win32::TaskbarEntry taskbarEntry(instance, showCommand,
                                           {files, codePage, keyboard, openPrograms, keyMapSave});
  // Declared after the taskbar entry, so its thread is ended before the window classes go. The
  // windows are gone already when Run returns: a change posted after that goes nowhere.
  nubric::win32::Win32FolderWatch folderWatch(taskbarEntry.MainWindow());
  return nubric::RunProgram({.keyboard = keyboard,
                             .hotKeys = taskbarEntry.MainWindow(),
                             .clock = system,
                             .processes = system,
                             .singleInstance = system,
                             .commandLine = system,
                             .memory = system,
                             .windows = taskbarEntry,
                             .mainWindow = taskbarEntry.MainWindow(),
                             .timers = taskbarEntry.MainWindow(),
                             .toggleBanner = taskbarEntry.ToggleBanner(),
                             .memoryBanner = taskbarEntry.MemoryBanner(),
                             .screen = taskbarEntry,
                             .errorBox = taskbarEntry.Boxes(),
                             .notices = taskbarEntry.Boxes(),
                             .files = files,
                             .folderWatch = folderWatch,
                             .foregroundWindows = foregroundWindows,
                             .codePage = codePage,
                             .uiLanguage = uiLanguage,
                             .notificationArea = taskbarEntry.Icon(),
                             .documents = documents,
                             .keySettings = taskbarEntry.KeySettings()});
}

}  // namespace

// Every object of the run is destroyed when RunWithWin32Backend returns; the process then ends
// with the program's exit code. The entry never returns, so how the system calls it (with an
// argument on some versions) leaves nothing on the stack to matter.
extern "C" void ProcessEntry() {
  ::ExitProcess(
      static_cast<UINT>(RunWithWin32Backend(::GetModuleHandleW(nullptr), StartShowCommand())));
}
