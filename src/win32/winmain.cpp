// The program entry: installs the Win32 backend under the seam and runs the program on it.
#include <windows.h>

#include "shell/program.h"
#include "platform/seam.h"
#include "win32/win32_seam.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  nubric::win32::Win32Seam backend(instance, showCommand);
  const nubric::ScopedOs installed(backend);
  // The program ends with exit code 0 on every path; an error that escapes it is still shown
  // the way the platform shows an error of a handler.
  try {
    return nubric::RunProgram();
  } catch (...) {
    backend.ReportError();
  }
  return 0;
}
