#include "fake/fake_keyboard.h"

#include <cstdio>

namespace nubric {

void FakeKeyboard::ClearLog() {
  calls.clear();
  keyEvents.clear();
}

HandleRef FakeKeyboard::NewHandle() {
  const HandleRef handle = nextHandle_;
  nextHandle_ += 4;
  openHandles.insert(handle);
  return handle;
}

void FakeKeyboard::SendKeyEvent(std::uint8_t vk, std::uint8_t scanCode, std::uint32_t flags) {
  keyEvents.push_back({vk, scanCode, flags});
  Record(std::string((flags & kKeyEventKeyUp) ? "up " : "down ") + std::to_string(vk));
}

std::uint32_t FakeKeyboard::ThreadOfWindow(WindowRef window, std::uint32_t& processId) {
  if (window == 0) {
    processId = 0;
    return 0;
  }
  processId = foregroundProcess;
  return foregroundThread;
}

bool FakeKeyboard::AttachInput(std::uint32_t thread, std::uint32_t toThread, bool attach) {
  Record("attach " + std::to_string(thread) + " " + std::to_string(toThread) + " " +
         (attach ? "1" : "0"));
  if (toThread == 0 || thread == toThread) return false;
  return attachSucceeds;
}

HandleRef FakeKeyboard::OpenProcess(std::uint32_t access, std::uint32_t processId) {
  char line[64];
  std::snprintf(line, sizeof line, "openprocess 0x%X %u", static_cast<unsigned>(access),
                static_cast<unsigned>(processId));
  Record(line);
  if (!openProcessSucceeds || processId == 0) return 0;
  return NewHandle();
}

void FakeKeyboard::WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) {
  Record("waitidle " + std::to_string(process) + " " + std::to_string(milliseconds));
}

void FakeKeyboard::CloseHandle(HandleRef handle) {
  Record("closehandle " + std::to_string(handle));
  openHandles.erase(handle);
}

void FakeKeyboard::PostCharacter(WindowRef window, std::uint8_t byte, std::int32_t keyData) {
  char line[64];
  std::snprintf(line, sizeof line, "post 0x%llX %u 0x%X", static_cast<unsigned long long>(window),
                static_cast<unsigned>(byte), static_cast<unsigned>(keyData));
  Record(line);
}

}  // namespace nubric
