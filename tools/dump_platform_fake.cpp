/*
 * Backs the platform functions with fakes held in function-local statics, built on first use, so
 * callers may keep the references they get.
 */
#include "fake/fake_ansi_code_page.h"
#include "fake/fake_keyboard.h"
#include "tools/dump_platform.h"

namespace nubric::dump {
namespace {

class English final : public UiLanguage {
 public:
  Language UserLanguage() const override { return Language::English; }
};

}  // namespace

KeyboardLayout& Layout() {
  static FakeKeyboard usLayout;
  return usLayout;
}

const keymap::AnsiCodePage& CodePage() {
  static const keymap::FakeAnsiCodePage cp932;
  return cp932;
}

const UiLanguage& UserInterfaceLanguage() {
  static const English english;
  return english;
}

// The bytes pass through unconverted; the path must not be null, since a std::string is built from
// it.
std::string Utf8Path(const char* path) { return path; }

void Write(std::FILE* stream, std::string_view utf8) {
  // Goes by the size, as a string_view need not end in NUL.
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

}  // namespace nubric::dump
