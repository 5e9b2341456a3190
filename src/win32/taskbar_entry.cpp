#include "win32/taskbar_entry.h"

#include "platform/window_facts.h"
#include "win32/private_messages.h"
#include "win32/start_show.h"

namespace nubric::win32 {
namespace {

constexpr DWORD kTaskbarEntryStyle =
    WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr wchar_t kIconWindowClassName[] = L"NUBRIC_NotifyIcon";

}  // namespace

TaskbarEntry::TaskbarEntry(HINSTANCE instance, int showCommand,
                           const settings::SettingsPlatform& settings)
    : instance_(instance),
      showCommand_(showCommand),
      main_(*this),
      toggleBanner_(*this, window_facts::kToggleBanner, window_facts::kToggleBannerPanel),
      memoryBanner_(*this, window_facts::kMemoryBanner, window_facts::kMemoryBannerPanel),
      keySettings_(instance, settings) {}

TaskbarEntry::~TaskbarEntry() { DestroyWindows(); }

ATOM TaskbarEntry::AddWindowClass(WindowClass which, const WNDCLASSEXW& windowClass) {
  const ATOM atom = ::RegisterClassExW(&windowClass);
  if (atom != 0) classes_[which].Reset(WindowClassKey{atom, instance_});
  return atom;
}

ATOM TaskbarEntry::AddOwnedClass(WindowClass which, const window_facts::WindowFacts& facts) {
  const WideText name(facts.className);
  return AddWindowClass(which, OwnedWindow::WindowClass(facts, name.Get(), instance_));
}

// The taskbar entry's window has no size, so nothing of it is seen even while it is shown.
// It stands at the centre of the primary screen, so that what the platform places by it
// (the error box it owns) comes up there.
void TaskbarEntry::CreateWindows(const char* title, MainWindowHandlers& handlers) {
  title_ = WideText(title);
  handlers_ = &handlers;
  const WideText entryClass(window_facts::kApplicationClass);
  WNDCLASSEXW entry = WindowOwner::WindowClass(instance_, entryClass.Get());
  entry.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
  const ATOM atom = AddWindowClass(kTaskbarEntryClass, entry);
  const WideText panelClass(window_facts::kPanelClass);
  const ATOM panel = AddWindowClass(kPanelClass, Panel::WindowClass(instance_, panelClass.Get()));
  const ATOM mainClass = AddOwnedClass(kMainWindowClass, window_facts::kMainWindow);
  const ATOM toggleClass = AddOwnedClass(kToggleBannerClass, window_facts::kToggleBanner);
  const ATOM memoryClass = AddOwnedClass(kMemoryBannerClass, window_facts::kMemoryBanner);
  const ATOM iconClass =
      AddWindowClass(kIconWindowClass, WindowOwner::WindowClass(instance_, kIconWindowClassName));
  ::CreateWindowExW(0, MAKEINTATOM(atom), title_.Get(), kTaskbarEntryStyle,
                    ::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                    nullptr, nullptr, instance_, static_cast<WindowOwner*>(this));
  main_.Create(mainClass, handlers);
  toggleBanner_.Create(toggleClass, panel);
  memoryBanner_.Create(memoryClass, panel);
  icon_.Create(instance_, iconClass, handlers);
  boxes_.Start(window_.Get(), title_.Get(), handlers);
}

void TaskbarEntry::Run(const char* title, MainWindowHandlers& handlers) {
  CreateWindows(title, handlers);
  if (StartsMinimized(showCommand_)) {
    awaitingRestore_ = true;
    ::ShowWindow(window_.Get(), showCommand_);
  } else {
    ::ShowWindow(window_.Get(), SW_SHOWNOACTIVATE);
    OnFirstShow();
  }
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The key settings window's Tab, arrows, Enter and Esc.
    const HWND dialog = keySettings_.Handle();
    if (dialog != nullptr && ::IsDialogMessageW(dialog, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  DestroyWindows();
}

// The handler runs before the window is first displayed, so whatever it does to the window's
// size and place is never seen; the ordinary show that follows activates the window.
void TaskbarEntry::OnFirstShow() {
  handlers_->OnFirstShow();
  main_.ShowActivated();
}

void TaskbarEntry::OnOwnedWindowActivated(OwnedWindow& window) {
  if (&window == lastActive_ || closing_) return;
  lastActive_ = &window;
  if (&window == &main_) handlers_->OnActivated();
}

// The boxes go first (the program may be inside one's modal loop); the quit message then ends
// the program's own loop.
void TaskbarEntry::EndRun() {
  if (closing_) return;
  closing_ = true;
  boxes_.EndAll();
  ::PostQuitMessage(0);
}

// The owned windows before the window that owns them; the classes outlive both (the destructor
// runs this before its members go).
void TaskbarEntry::DestroyWindows() {
  closing_ = true;
  lastActive_ = nullptr;
  keySettings_.Close();
  icon_.Destroy();
  memoryBanner_.Destroy();
  toggleBanner_.Destroy();
  main_.Destroy();
  window_.Reset();
}

LRESULT TaskbarEntry::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE: OnRestored(wParam); break;
    case WM_SETFOCUS: OnFocus(); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case kShowMainWindow: OnFirstShow(); return 0;
    case kFocusActiveWindow: OnFocusActiveWindow(); return 0;
    case kShowNotice: boxes_.OnShowNotice(); return 0;
    case kBoxClosed: boxes_.OnBoxClosed(); return 0;
    case WM_ACTIVATEAPP:
      if (wParam) boxes_.OnProgramActivated(static_cast<DWORD>(lParam));
      break;
  }
  return ::DefWindowProcW(window_.Get(), message, wParam, lParam);
}

// A program started minimized first shows its main window when its taskbar entry first leaves
// the minimized state; posted, so that the restore is complete when the window appears. The
// window also gets a SIZE_RESTORED before it was ever minimized (its first WM_SIZE), hence the
// look at the state it is actually in.
void TaskbarEntry::OnRestored(WPARAM wParam) {
  if (wParam == SIZE_RESTORED && awaitingRestore_ && !::IsIconic(window_.Get())) {
    awaitingRestore_ = false;
    ::PostMessageW(window_.Get(), kShowMainWindow, 0, 0);
  }
}

// The taskbar entry was activated: the keyboard goes on to the owned window active last.
void TaskbarEntry::OnFocus() { ::PostMessageW(window_.Get(), kFocusActiveWindow, 0, 0); }

// Right after a box closed, the owner's activation is the box's doing, not the user's: the
// keyboard goes back to where the user was instead.
void TaskbarEntry::OnFocusActiveWindow() {
  if (closing_ || lastActive_ == nullptr || ::GetFocus() != window_.Get()) return;
  if (boxes_.HandBack()) return;
  const HWND window = lastActive_->Handle();
  if (::IsWindowVisible(window) && ::IsWindowEnabled(window)) ::SetActiveWindow(window);
}

// The Close command of the taskbar entry closes the main window.
void TaskbarEntry::OnClose() { ::SendMessageW(main_.OwnedWindow::Handle(), WM_CLOSE, 0, 0); }

}  // namespace nubric::win32
