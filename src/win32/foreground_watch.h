// Where the system says the foreground goes: each window of another program that takes it is
// told to the way back from the boxes (BoxForeground::ForegroundSeen).
#pragma once

#include <windows.h>

#include "shell/box_foreground.h"
#include "win32/handles.h"

namespace nubric::win32 {

class ForegroundWatch {
 public:
  explicit ForegroundWatch(BoxForeground& way) : way_(way) {}
  ForegroundWatch(const ForegroundWatch&) = delete;
  ForegroundWatch& operator=(const ForegroundWatch&) = delete;
  ~ForegroundWatch();

  // From now on, on the calling thread, which runs a message loop: the system hands the reports
  // on from there. Without them (a system that does not report) the way back does without.
  void Start();

 private:
  static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                               LONG child, DWORD thread, DWORD time);

  BoxForeground& way_;
  UniqueWinEventHook hook_;
};

}  // namespace nubric::win32
