// A seam that does nothing: every call returns at once with a fixed answer, so that a benchmark
// times the program's own work and not a fake's logging. Two answers are not fixed: the tick,
// which a benchmark advances, and the atoms, one per name, so that the four hot keys differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/seam.h"

namespace nubric::bench {

class NullSeam : public Seam {
 public:
  std::uint32_t tick = 1000000;
  std::uint64_t keyEvents = 0;

  void KeybdEvent(std::uint8_t, std::uint8_t, std::uint32_t) override { ++keyEvents; }
  std::uint8_t MapVirtualKeyToScan(std::uint8_t) override { return 0x1E; }
  // The key of "c" (67, no Shift) for every byte: of the six key strings only "^c" asks.
  std::int16_t VkKeyScanA(char) override { return 0x43; }
  bool IsDBCSLeadByte(std::uint8_t) override { return false; }
  WindowRef GetForegroundWindow() override { return 0x1000; }
  std::uint32_t GetWindowThreadProcessId(WindowRef, std::uint32_t* processId) override {
    if (processId) *processId = 300;
    return 200;
  }
  std::uint32_t GetCurrentThreadId() override { return 100; }
  bool AttachThreadInput(std::uint32_t, std::uint32_t, bool) override { return true; }
  HandleRef OpenProcess(std::uint32_t, bool, std::uint32_t) override { return 0x5000; }
  void WaitForInputIdle(HandleRef, std::uint32_t) override {}
  void CloseHandle(HandleRef) override {}
  WindowRef GetFocus() override { return 0x2000; }
  void PostMessageA(WindowRef, std::uint32_t, std::uintptr_t, std::intptr_t) override {}

  // "NUBRIC1" to "NUBRIC4" get 0xC001 to 0xC004.
  std::uint16_t GlobalAddAtomA(const char* name) override {
    std::size_t length = 0;
    while (name[length] != '\0') ++length;
    return static_cast<std::uint16_t>(0xC000 + (name[length - 1] - '0'));
  }
  void GlobalDeleteAtom(std::uint16_t) override {}
  bool RegisterHotKey(WindowRef, std::int32_t, std::uint32_t, std::uint32_t) override {
    return true;
  }
  void UnregisterHotKey(WindowRef, std::int32_t) override {}

  std::uint32_t GetTickCount() override { return tick; }
  void Sleep(std::uint32_t) override {}

  StartupRecord GetStartupInfoA() override { return {}; }
  bool CreateProcessA(const char*, const char*, bool, std::uint32_t, const StartupRecord&,
                      ProcessInformation*) override {
    return false;
  }
  std::string GetSystemDirectoryA() override { return {}; }
  HandleRef OpenMutexA(std::uint32_t, bool, const char*) override { return 0; }
  MutexResult CreateMutexA(const char*) override { return {}; }
  std::string ParamStr(int) override { return {}; }
  void CharUpperBuffA(std::string&) override {}

  void* GlobalAlloc(std::uint32_t, std::size_t) override { return nullptr; }
  void GlobalFree(void*) override {}

  void ApplicationInitialize() override {}
  void SetApplicationTitle(const std::string&) override {}
  void CreateForm(FormId, FormEvents*) override {}
  void RunApplication() override {}
  WindowRef FormHandle(FormId) override { return 0x100; }
  void SetClientWidth(FormId, std::int32_t) override {}
  void SetClientHeight(FormId, std::int32_t) override {}
  void SetLeft(FormId, std::int32_t) override {}
  void SetTop(FormId, std::int32_t) override {}
  std::int32_t Width(FormId) override { return 149; }
  std::int32_t Height(FormId) override { return 48; }
  void ShowForm(FormId) override {}
  void HideForm(FormId) override {}
  std::string PanelCaption(FormId) override { return {}; }
  void SetPanelCaption(FormId, const std::string&) override {}
  void PaintPanelNow(FormId) override {}
  void SetTopmostNoActivate(FormId) override {}
  void SetTimer1Enabled(bool) override {}
  std::int32_t ScreenWidth() override { return 1280; }
  std::int32_t ScreenHeight() override { return 800; }
};

}  // namespace nubric::bench
