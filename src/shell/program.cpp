#include "shell/program.h"

#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/single_instance.h"

namespace nubric {
namespace {
constexpr const char* kInstanceName = "NUBRIC_EXE";
}  // namespace

int RunProgram(const Platform& platform) {
  if (!platform.singleInstance.ClaimSingleInstance(kInstanceName)) return 0;

  Application& application = platform.application;
  application.Initialize();
  application.SetTitle(kApplicationTitle);
  MainWindow mainWindow(platform);
  application.CreateMainForm(mainWindow);
  application.CreateToggleBanner();
  application.CreateMemoryBanner();
  application.Run();
  return 0;
}

}  // namespace nubric
