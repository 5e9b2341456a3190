// The Win32 backend of the seam: thin wrappers of the system's functions (the ANSI ones where
// the logic works in 8-bit text) and our own form layer for the application object, the forms,
// the panels, Timer1 and the screen.
#pragma once

#include <windows.h>

#include "platform/seam.h"
#include "win32/application.h"

namespace nubric::win32 {

class Win32Seam final : public Seam {
 public:
  // showCommand: wWinMain's nCmdShow.
  Win32Seam(HINSTANCE instance, int showCommand);

  // Inside a catch block: shows an error that escaped the program entry itself.
  void ReportError() noexcept { application_.ReportError(); }

  // --- keystroke synthesis and character posting ---
  void KeybdEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) override;
  std::uint8_t MapVirtualKeyToScan(std::uint8_t vk) override;
  std::int16_t VkKeyScanA(char ch) override;
  bool IsDBCSLeadByte(std::uint8_t byte) override;
  WindowRef GetForegroundWindow() override;
  std::uint32_t GetWindowThreadProcessId(WindowRef window, std::uint32_t* processId) override;
  std::uint32_t GetCurrentThreadId() override;
  bool AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) override;
  HandleRef OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) override;
  void WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) override;
  void CloseHandle(HandleRef handle) override;
  WindowRef GetFocus() override;
  void PostMessageA(WindowRef window, std::uint32_t message, std::uintptr_t wParam,
                    std::intptr_t lParam) override;

  // --- hot keys and atoms ---
  std::uint16_t GlobalAddAtomA(const char* name) override;
  void GlobalDeleteAtom(std::uint16_t atom) override;
  bool RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                      std::uint32_t vk) override;
  void UnregisterHotKey(WindowRef window, std::int32_t id) override;

  // --- time ---
  std::uint32_t GetTickCount() override;
  void Sleep(std::uint32_t milliseconds) override;

  // --- processes, the mutex, the command line ---
  StartupRecord GetStartupInfoA() override;
  bool CreateProcessA(const char* applicationName, const char* commandLine, bool inheritHandles,
                      std::uint32_t creationFlags, const StartupRecord& startup,
                      ProcessInformation* info) override;
  std::string GetSystemDirectoryA() override;
  HandleRef OpenMutexA(std::uint32_t access, bool inherit, const char* name) override;
  MutexResult CreateMutexA(const char* name) override;
  std::string ParamStr(int position) override;
  void CharUpperBuffA(std::string& text) override;

  // --- memory ---
  void* GlobalAlloc(std::uint32_t flags, std::size_t bytes) override;
  void GlobalFree(void* block) override;

  // --- the form layer ---
  void ApplicationInitialize() override;
  void SetApplicationTitle(const std::string& utf8Title) override;
  void CreateForm(FormId form, FormEvents* events) override;
  void RunApplication() override;
  WindowRef FormHandle(FormId form) override;
  void SetClientWidth(FormId form, std::int32_t width) override;
  void SetClientHeight(FormId form, std::int32_t height) override;
  void SetLeft(FormId form, std::int32_t left) override;
  void SetTop(FormId form, std::int32_t top) override;
  std::int32_t Width(FormId form) override;
  std::int32_t Height(FormId form) override;
  void ShowForm(FormId form) override;
  void HideForm(FormId form) override;
  std::string PanelCaption(FormId form) override;
  void SetPanelCaption(FormId form, const std::string& utf8Caption) override;
  void PaintPanelNow(FormId form) override;
  void SetTopmostNoActivate(FormId form) override;
  void SetTimer1Enabled(bool enabled) override;
  std::int32_t ScreenWidth() override;
  std::int32_t ScreenHeight() override;

 private:
  Application application_;
};

}  // namespace nubric::win32
