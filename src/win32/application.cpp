#include "win32/application.h"

#include <exception>
#include <utility>

#include "platform/form_rules.h"
#include "win32/form_settings.h"
#include "win32/panel.h"
#include "win32/text.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {
namespace {

constexpr DWORD kApplicationWindowStyle =
    WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;

constexpr FormId kForms[] = {FormId::Form1, FormId::frm_msg, FormId::frm_msg2};

WNDCLASSEXW ApplicationWindowClass(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = WindowProcedure<Application>;
  wc.hInstance = instance;
  wc.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = Application::kClassName;
  return wc;
}

}  // namespace

Application::Application(HINSTANCE instance, int showCommand)
    : instance_(instance), showCommand_(showCommand) {}

Application::~Application() { DestroyWindows(); }

void Application::AddWindowClass(const WNDCLASSEXW& windowClass) {
  if (const ATOM atom = ::RegisterClassExW(&windowClass)) {
    classes_.emplace_back(WindowClassKey{atom, instance_});
  }
}

void Application::Initialize() {
  if (window_) return;
  AddWindowClass(ApplicationWindowClass(instance_));
  AddWindowClass(Panel::WindowClass(instance_));
  for (const FormId id : kForms) AddWindowClass(FormWindow::WindowClass(SettingsOf(id), instance_));
  // The taskbar entry's window has no size, so nothing of it is seen even while it is shown.
  // It stands at the centre of the primary screen, so that what the platform places by it
  // (the error box it owns) comes up there.
  ::CreateWindowExW(0, kClassName, title_.c_str(), kApplicationWindowStyle,
                    ::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                    nullptr, nullptr, instance_, this);
}

void Application::SetTitle(std::wstring title) {
  title_ = std::move(title);
  if (window_) ::SetWindowTextW(window_.Get(), title_.c_str());
}

void Application::CreateForm(FormId id, FormEvents* events) {
  Initialize();
  auto& slot = forms_[static_cast<std::size_t>(id)];
  if (slot) return;
  slot = std::make_unique<FormWindow>(*this, id, events, window_.Get());
  if (main_ == nullptr) main_ = slot.get();
}

void Application::Run() {
  Initialize();
  if (main_ != nullptr) {
    if (StartsMinimized(showCommand_)) {
      awaitingRestore_ = true;
      ::ShowWindow(window_.Get(), showCommand_);
    } else {
      ::ShowWindow(window_.Get(), SW_SHOWNOACTIVATE);
      ShowMainForm();
    }
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
  DestroyWindows();
}

// OnShow runs before the form is first displayed, so whatever it does to the form's size and
// place is never seen; the ordinary show that follows activates the form.
void Application::ShowMainForm() {
  if (mainShown_ || main_ == nullptr) return;
  mainShown_ = true;
  if (FormEvents* events = main_->Events()) {
    try {
      events->OnShow();
    } catch (...) {
      ReportError();
    }
  }
  main_->ShowActivated();
}

void Application::FormActivated(FormWindow& form) {
  if (&form == focused_ || closing_) return;
  focused_ = &form;
  if (FormEvents* events = form.Events()) events->OnActivate();
}

void Application::EndRun() {
  if (closing_) return;
  closing_ = true;
  ::PostQuitMessage(0);
}

// Forms before the window that owns them; the classes outlive both (classes_ is destroyed last).
void Application::DestroyWindows() {
  closing_ = true;
  focused_ = nullptr;
  main_ = nullptr;
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) it->reset();
  window_.Reset();
}

void Application::ReportError() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowError(error.what());
  } catch (...) {
    ShowError("Unknown error");
  }
}

void Application::ShowError(std::string_view utf8Text) noexcept {
  try {
    const std::wstring text = Widen(utf8Text) + L".";
    ::MessageBoxW(window_.Get(), text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
  } catch (...) {
    // No memory left even for the text: there is nothing more to show.
  }
}

void Application::Attach(HWND window) { window_.Reset(window); }

void Application::Detach() { window_.Release(); }

LRESULT Application::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE: OnSize(wParam); break;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case kShowMainForm: ShowMainForm(); return 0;
    case kFocusActiveForm: FocusActiveForm(); return 0;
  }
  return ::DefWindowProcW(window_.Get(), message, wParam, lParam);
}

// A program started minimized first shows its main form when its taskbar entry first leaves
// the minimized state; posted, so that the restore is complete when the form appears. The
// window also gets a SIZE_RESTORED before it was ever minimized (its first WM_SIZE), hence the
// look at the state it is actually in.
void Application::OnSize(WPARAM wParam) {
  if (wParam == SIZE_RESTORED && awaitingRestore_ && !::IsIconic(window_.Get())) {
    awaitingRestore_ = false;
    ::PostMessageW(window_.Get(), kShowMainForm, 0, 0);
  }
}

// The taskbar entry was activated: the keyboard goes on to the application's focused form.
void Application::OnSetFocus() { ::PostMessageW(window_.Get(), kFocusActiveForm, 0, 0); }

void Application::FocusActiveForm() {
  if (closing_ || focused_ == nullptr || ::GetFocus() != window_.Get()) return;
  const HWND form = focused_->Handle();
  if (::IsWindowVisible(form) && ::IsWindowEnabled(form)) ::SetActiveWindow(form);
}

// The Close command of the taskbar entry closes the main form.
void Application::OnClose() {
  if (main_ != nullptr) ::SendMessageW(main_->Handle(), WM_CLOSE, 0, 0);
}

}  // namespace nubric::win32
