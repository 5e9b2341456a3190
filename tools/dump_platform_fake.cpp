#include "fake/fake_ansi_code_page.h"
#include "fake/fake_keyboard.h"
#include "tools/dump_platform.h"

namespace nubric::dump {

KeyboardLayout& Layout() {
  static FakeKeyboard usLayout;
  return usLayout;
}

const keymap::AnsiCodePage& CodePage() {
  static const keymap::FakeAnsiCodePage cp932;
  return cp932;
}

void PrepareOutput() {}

}  // namespace nubric::dump
