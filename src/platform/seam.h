// The one interface between NUBRIC's logic and Windows plus its form layer.
// Everything above it (the key-string sender, the hot-key set, the dispatcher, the launcher,
// the memory trim, the options and the handlers of TForm1) calls only what is declared here.
// Two implementations: the Win32 backend (src/win32) and the recording fake (fake_seam.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace nubric {

// Opaque values of the platform: an HWND, a HANDLE. 0 is "none".
using WindowRef = std::uintptr_t;
using HandleRef = std::uintptr_t;

// The three windows of the program; the form layer owns them.
enum class FormId : std::uint8_t { Form1, frm_msg, frm_msg2 };

// keybd_event flags, as the platform defines them.
inline constexpr std::uint32_t kKeyEventExtendedKey = 0x0001;
inline constexpr std::uint32_t kKeyEventKeyUp = 0x0002;

// The process start-up record (STARTUPINFOA) field by field, in fixed widths so that the
// logic can copy and change it without the platform's headers. Pointers and handles are
// carried as integers and handed back to the platform unchanged.
struct StartupRecord {
  std::uint32_t cb = 0;
  std::uintptr_t lpReserved = 0;
  std::uintptr_t lpDesktop = 0;
  std::uintptr_t lpTitle = 0;
  std::uint32_t dwX = 0;
  std::uint32_t dwY = 0;
  std::uint32_t dwXSize = 0;
  std::uint32_t dwYSize = 0;
  std::uint32_t dwXCountChars = 0;
  std::uint32_t dwYCountChars = 0;
  std::uint32_t dwFillAttribute = 0;
  std::uint32_t dwFlags = 0;
  std::uint16_t wShowWindow = 0;
  std::uint16_t cbReserved2 = 0;
  std::uintptr_t lpReserved2 = 0;
  std::uintptr_t hStdInput = 0;
  std::uintptr_t hStdOutput = 0;
  std::uintptr_t hStdError = 0;

  friend bool operator==(const StartupRecord&, const StartupRecord&) = default;
};

inline constexpr std::uint32_t kStartfUseShowWindow = 0x00000001;
inline constexpr std::uint32_t kStartfUsePosition = 0x00000004;
inline constexpr std::uint32_t kCreateDefaultErrorMode = 0x04000000;

struct ProcessInformation {
  HandleRef hProcess = 0;
  HandleRef hThread = 0;
  std::uint32_t dwProcessId = 0;
  std::uint32_t dwThreadId = 0;
};

// A window message as the form layer hands it to a form's message method: each field a
// 32-bit word, as the platform's message record has them.
struct TMessage {
  std::uint32_t Msg = 0;
  std::uint32_t WParam = 0;
  std::int32_t LParam = 0;
  std::int32_t Result = 0;
};

inline constexpr std::uint32_t WM_HOTKEY_MSG = 0x0312;

// Shift state of a key event (TShiftState): one bit per member.
enum ShiftMember : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = std::uint8_t;

// What the form layer calls on a form: its event handlers and its message methods.
// A form without handlers is created with none (nullptr).
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void OnShow() {}
  virtual void OnActivate() {}
  virtual void OnClose() {}
  virtual void OnKeyDown(std::uint16_t& /*key*/, TShiftState /*shift*/) {}
  virtual void OnTimer1() {}
  // A window message for the form's message methods; true when one of them took it.
  virtual bool Dispatch(TMessage& /*message*/) { return false; }
};

struct MutexResult {
  HandleRef handle = 0;
  bool alreadyExisted = false;  // GetLastError() == ERROR_ALREADY_EXISTS after the create
};

class Seam {
 public:
  virtual ~Seam() = default;

  // --- keystroke synthesis and character posting ---
  virtual void KeybdEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) = 0;
  virtual std::uint8_t MapVirtualKeyToScan(std::uint8_t vk) = 0;  // MAPVK_VK_TO_VSC
  virtual std::int16_t VkKeyScanA(char ch) = 0;
  virtual bool IsDBCSLeadByte(std::uint8_t byte) = 0;
  virtual WindowRef GetForegroundWindow() = 0;
  // Returns the window's thread id; *processId gets its process id.
  virtual std::uint32_t GetWindowThreadProcessId(WindowRef window, std::uint32_t* processId) = 0;
  virtual std::uint32_t GetCurrentThreadId() = 0;
  virtual bool AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) = 0;
  virtual HandleRef OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) = 0;
  virtual void WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) = 0;
  virtual void CloseHandle(HandleRef handle) = 0;
  virtual WindowRef GetFocus() = 0;
  virtual void PostMessageA(WindowRef window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) = 0;

  // --- hot keys and atoms ---
  virtual std::uint16_t GlobalAddAtomA(const char* name) = 0;
  virtual void GlobalDeleteAtom(std::uint16_t atom) = 0;
  virtual bool RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                              std::uint32_t vk) = 0;
  virtual void UnregisterHotKey(WindowRef window, std::int32_t id) = 0;

  // --- time ---
  virtual std::uint32_t GetTickCount() = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;

  // --- processes, the mutex, the command line ---
  virtual StartupRecord GetStartupInfoA() = 0;
  virtual bool CreateProcessA(const char* applicationName, const char* commandLine,
                              bool inheritHandles, std::uint32_t creationFlags,
                              const StartupRecord& startup, ProcessInformation* info) = 0;
  virtual std::string GetSystemDirectoryA() = 0;  // without a trailing backslash
  virtual HandleRef OpenMutexA(std::uint32_t access, bool inherit, const char* name) = 0;
  virtual MutexResult CreateMutexA(const char* name) = 0;
  // The run time's argument list: position 0 is the program; "" past the last argument.
  virtual std::string ParamStr(int position) = 0;
  virtual void CharUpperBuffA(std::string& text) = 0;

  // --- memory ---
  virtual void* GlobalAlloc(std::uint32_t flags, std::size_t bytes) = 0;
  virtual void GlobalFree(void* block) = 0;

  // --- the form layer: application object, forms, panel, timer, screen ---
  virtual void ApplicationInitialize() = 0;
  virtual void SetApplicationTitle(const std::string& utf8Title) = 0;
  // Creates the window of a form from its stored settings, hidden. The first form created
  // becomes the main window. events may be nullptr.
  virtual void CreateForm(FormId form, FormEvents* events) = 0;
  // Shows Form1 (OnShow before it is first displayed, OnActivate when activated) and
  // handles messages until Form1 is closed.
  virtual void RunApplication() = 0;
  virtual WindowRef FormHandle(FormId form) = 0;
  virtual void SetClientWidth(FormId form, std::int32_t width) = 0;
  virtual void SetClientHeight(FormId form, std::int32_t height) = 0;
  virtual void SetLeft(FormId form, std::int32_t left) = 0;
  virtual void SetTop(FormId form, std::int32_t top) = 0;
  virtual std::int32_t Width(FormId form) = 0;   // outer width
  virtual std::int32_t Height(FormId form) = 0;  // outer height
  virtual void ShowForm(FormId form) = 0;        // visible, in front, not activated
  virtual void HideForm(FormId form) = 0;
  virtual std::string PanelCaption(FormId form) = 0;  // UTF-8
  virtual void SetPanelCaption(FormId form, const std::string& utf8Caption) = 0;
  virtual void PaintPanelNow(FormId form) = 0;  // UpdateWindow of Panel1
  // SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE).
  virtual void SetTopmostNoActivate(FormId form) = 0;
  virtual void SetTimer1Enabled(bool enabled) = 0;
  virtual std::int32_t ScreenWidth() = 0;
  virtual std::int32_t ScreenHeight() = 0;
};

// The seam in force. The program entry installs the Win32 backend; tests install a fake.
Seam& Os();
void SetOs(Seam* seam);

// Installs a seam for the life of a scope and puts the previous one back.
class ScopedOs {
 public:
  explicit ScopedOs(Seam& seam);
  ~ScopedOs();
  ScopedOs(const ScopedOs&) = delete;
  ScopedOs& operator=(const ScopedOs&) = delete;

 private:
  Seam* previous_;
};

}  // namespace nubric
