#include <windows.h>

#include "tools/dump_platform.h"
#include "win32/win32_ansi_code_page.h"
#include "win32/win32_keyboard.h"

namespace nubric::dump {

KeyboardLayout& Layout() {
  static win32::Win32Keyboard systemLayout;
  return systemLayout;
}

const keymap::AnsiCodePage& CodePage() {
  static const win32::Win32AnsiCodePage acp;
  return acp;
}

// The key events are ASCII; the messages name the file's lines in UTF-8.
void PrepareOutput() { ::SetConsoleOutputCP(CP_UTF8); }

}  // namespace nubric::dump
