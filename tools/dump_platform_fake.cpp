/*
 * Gives keystring-dump fixed answers for the layout, the code page and the language, and uses the
 * C library for files and output. The layout and the code page are built at their first use and
 * shared by later calls, so the references stay valid.
 */
#include <cerrno>

#include "fake/fake_ansi_code_page.h"
#include "fake/fake_keyboard.h"
#include "keymap/key_map_start_check.h"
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

Language UserInterfaceLanguage() { return Language::English; }

// Skips the program's name, so argc must be at least 1.
std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// The host's arguments are bytes: a key string's are taken to be code page 932 already.
bool InCodePage(const std::string& argument, std::string& keys, char32_t&) {
  keys = argument;
  return true;
}

// A directory opens as a file here; reading it fails with EISDIR.
FileStatus ReadKeyMapFile(const std::string& path, Text& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (errno == ENOENT) return FileStatus::Missing;
    return errno == EACCES ? FileStatus::AccessDenied : FileStatus::Unreadable;
  }
  char buffer[4096];
  FileStatus status = FileStatus::Read;
  while (status == FileStatus::Read) {
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
    if (!bytes.Append(std::string_view(buffer, read))) status = FileStatus::Unreadable;
    // Tested after each block, so reading stops at the first block past the limit, with the excess
    // already in bytes.
    if (bytes.Size() > keymap::kMaxKeyMapFileBytes) status = FileStatus::TooLarge;
    // A short read means the end or an error; ferror tells which.
    if (read < sizeof buffer) {
      if (std::ferror(file))
        status = errno == EISDIR ? FileStatus::IsFolder : FileStatus::Unreadable;
      break;
    }
  }
  std::fclose(file);
  return status;
}

void Write(std::FILE* stream, std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

}  // namespace nubric::dump
