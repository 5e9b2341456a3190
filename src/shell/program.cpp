#include "shell/program.h"

#include "shell/main_window.h"
#include "platform/seam.h"

namespace nubric {
namespace {
constexpr std::uint32_t kMutexAllAccess = 0x1F0001;
constexpr const char* kMutexName = "NUBRIC_EXE";
constexpr const char* kApplicationTitle = "NUBRIC(QV508用)";
}  // namespace

int RunProgram() {
  Seam& os = Os();
  if (const HandleRef other = os.OpenMutexA(kMutexAllAccess, false, kMutexName)) {
    os.CloseHandle(other);
    return 0;
  }
  // The handle is deliberately never closed: the mutex must live as long as the process.
  // A create that finds the mutex already there lost a race with another start.
  if (os.CreateMutexA(kMutexName).alreadyExisted) return 0;

  os.ApplicationInitialize();
  os.SetApplicationTitle(kApplicationTitle);
  TForm1 form1;
  Form1 = &form1;
  os.CreateForm(FormId::Form1, &form1);
  os.CreateForm(FormId::frm_msg, nullptr);
  os.CreateForm(FormId::frm_msg2, nullptr);
  os.RunApplication();
  Form1 = nullptr;
  return 0;
}

}  // namespace nubric
