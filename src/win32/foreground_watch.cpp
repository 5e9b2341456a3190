#include "win32/foreground_watch.h"

namespace nubric::win32 {
namespace {

// The callback of SetWinEventHook carries no context of its own; the one watch of the process
// is found here while it runs.
constinit ForegroundWatch* running = nullptr;

}  // namespace

ForegroundWatch::~ForegroundWatch() {
  hook_.Reset();
  if (running == this) running = nullptr;
}

// Out of context, the reports come as messages to this thread, in the order of the changes;
// the program's own windows are left out, so each report names a window the user went to.
void ForegroundWatch::Start() {
  running = this;
  hook_.Reset(::SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, OnEvent,
                                0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
}

void CALLBACK ForegroundWatch::OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object,
                                       LONG child, DWORD, DWORD) {
  if (running == nullptr || event != EVENT_SYSTEM_FOREGROUND || object != OBJID_WINDOW ||
      child != CHILDID_SELF) {
    return;
  }
  running->way_.ForegroundSeen(reinterpret_cast<std::uintptr_t>(window));
}

}  // namespace nubric::win32
