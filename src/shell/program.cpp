#include "shell/program.h"

#include "platform/form_facts.h"
#include "shell/main_window.h"

namespace nubric {
namespace {
constexpr std::uint32_t kMutexAllAccess = 0x1F0001;
constexpr const char* kMutexName = "NUBRIC_EXE";
}  // namespace

int RunProgram(const Platform& platform) {
  InstanceMutex& mutex = platform.mutex;
  if (const HandleRef other = mutex.OpenExistingMutex(kMutexAllAccess, kMutexName)) {
    mutex.CloseHandle(other);
    return 0;
  }
  // A create that finds the mutex already there lost a race with another start.
  if (mutex.CreateInstanceMutex(kMutexName) == MutexCreation::FoundExisting) return 0;

  Application& application = platform.application;
  application.Initialize();
  application.SetTitle(form_facts::kApplicationTitle);
  MainWindow mainWindow(platform);
  application.CreateMainForm(mainWindow);
  application.CreateToggleBanner();
  application.CreateMemoryBanner();
  application.Run();
  return 0;
}

}  // namespace nubric
