/*
 * Admits one process per logon session, then runs the windows on one set of handlers until the
 * main window closes.
 */
#include "shell/program.h"

#include "shell/main_window.h"
#include "shell/program_windows.h"
#include "shell/single_instance.h"

namespace nubric {
namespace {
constexpr const char* kInstanceName = "NUBRIC_EXE";
}  // namespace

int RunProgram(const Platform& platform) {
  // A second start also returns 0, before any handler or window exists.
  if (!platform.singleInstance.ClaimSingleInstance(kInstanceName)) return 0;

  MainWindow mainWindow(platform);
  platform.windows.Run(kApplicationTitle, mainWindow);
  return 0;
}

}  // namespace nubric
