// A recording fake of the seam: every call with an effect is logged as one line of text,
// in call order, so that a test compares whole sequences ("down 16, down 39, up 39, up 16").
// Queries (VkKeyScanA, GetTickCount, Width...) answer from the fake's state and are not logged.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/seam.h"

namespace nubric {

// The US keyboard layout's VkKeyScanA for the printable bytes 0x20-0x7E; -1 elsewhere.
std::int16_t UsLayoutVkKeyScan(char ch);
// The lead bytes of code page 932.
bool Cp932IsLeadByte(std::uint8_t byte);

class FakeSeam : public Seam {
 public:
  struct KeyEventRecord {
    std::uint8_t vk;
    std::uint8_t scan;
    std::uint32_t flags;
  };
  struct FormState {
    bool created = false;
    bool visible = false;
    bool shownBefore = false;
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string caption;
    FormEvents* events = nullptr;
  };
  struct Registration {
    WindowRef window;
    std::uint32_t modifiers;
    std::uint32_t vk;
  };

  FakeSeam();

  // --- the record ---
  std::vector<std::string> calls;
  std::vector<KeyEventRecord> keyEvents;
  // The logged lines whose first word is one of kinds (every line when kinds is empty),
  // joined with ", ".
  std::string Log(std::initializer_list<std::string_view> kinds = {}) const;
  // Key events only: "down N" / "up N" and the posted characters "post ...".
  std::string Keys() const { return Log({"down", "up", "post"}); }
  void ClearLog();

  // --- settings a test may change ---
  std::function<std::int16_t(char)> layout = UsLayoutVkKeyScan;
  std::function<bool(std::uint8_t)> leadByte = Cp932IsLeadByte;
  WindowRef foregroundWindow = 0x1000;
  std::uint32_t foregroundThread = 200;
  std::uint32_t foregroundProcess = 300;
  std::uint32_t currentThread = 100;
  WindowRef focusWindow = 0x2000;
  bool attachSucceeds = true;
  bool openProcessSucceeds = true;
  std::uint32_t tick = 0;                        // GetTickCount; Sleep advances it
  std::set<std::uint32_t> hotKeysHeldElsewhere;  // virtual-key codes another program holds
  bool atomsFail = false;
  StartupRecord startupRecord;
  bool createProcessSucceeds = true;
  std::string systemDirectory = "C:\\windows\\system32";
  std::set<std::string> existingMutexes;
  bool createMutexReportsExisting = false;
  std::vector<std::string> args{"nubric.exe"};
  bool globalAllocSucceeds = true;
  // Fill every block with 0xA5 when it is handed out, and check at its free whether every
  // byte was zeroed ("globalfree zeroed" / "globalfree not-zeroed").
  bool poisonBlocks = false;
  std::int32_t screenWidth = 1280;
  std::int32_t screenHeight = 800;
  // Called by RunApplication between Form1's activation and its closing: the "running" phase.
  std::function<void()> whileRunning;

  // --- state a test may inspect ---
  struct Atom {
    std::string name;
    int references;
  };
  std::map<std::uint16_t, Atom> atoms;                 // global atom table
  std::map<std::int32_t, Registration> registrations;  // hot keys by id
  std::set<HandleRef> openHandles;                     // handles not yet closed
  std::array<FormState, 3> forms;
  bool timer1Enabled = false;
  std::string applicationTitle;
  StartupRecord lastStartup;    // the record the latest CreateProcessA was given
  int deleteAtomOfUnknown = 0;  // GlobalDeleteAtom of an atom that had no reference left
  FormState& Form(FormId id) { return forms[static_cast<std::size_t>(id)]; }
  int AtomReferences(std::string_view name) const;

  // --- Seam ---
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
  std::uint16_t GlobalAddAtomA(const char* name) override;
  void GlobalDeleteAtom(std::uint16_t atom) override;
  bool RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                      std::uint32_t vk) override;
  void UnregisterHotKey(WindowRef window, std::int32_t id) override;
  std::uint32_t GetTickCount() override;
  void Sleep(std::uint32_t milliseconds) override;
  StartupRecord GetStartupInfoA() override;
  bool CreateProcessA(const char* applicationName, const char* commandLine, bool inheritHandles,
                      std::uint32_t creationFlags, const StartupRecord& startup,
                      ProcessInformation* info) override;
  std::string GetSystemDirectoryA() override;
  HandleRef OpenMutexA(std::uint32_t access, bool inherit, const char* name) override;
  MutexResult CreateMutexA(const char* name) override;
  std::string ParamStr(int position) override;
  void CharUpperBuffA(std::string& text) override;
  void* GlobalAlloc(std::uint32_t flags, std::size_t bytes) override;
  void GlobalFree(void* block) override;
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
  void Record(std::string line);
  HandleRef NewHandle();
  HandleRef nextHandle_ = 0x5000;
  std::uint16_t nextAtom_ = 0xC000;
  std::uint32_t nextProcessId_ = 4000;
  std::map<void*, std::size_t> blocks_;
};

}  // namespace nubric
