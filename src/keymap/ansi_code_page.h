// The system's ANSI code page, the encoding the key-string sender reads. Converting to and from it
// needs the platform; the key map's logic sees only this interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nubric::keymap {

class AnsiCodePage {
 public:
  virtual ~AnsiCodePage() = default;
  // The text in the code page, or nothing when any of its characters has no code there. The Win32
  // backend must refuse best-fit mappings (WC_NO_BEST_FIT_CHARS) and check the used-default-char
  // flag: otherwise "é" quietly becomes "e" or "?" and the button types something else.
  virtual std::optional<std::string> FromUtf16(std::u16string_view text) const = 0;
  // Bytes of the code page as text, for messages; bytes that stand for no character become
  // whatever the system shows for them.
  virtual std::u16string ToUtf16(std::string_view ansi) const = 0;
};

}  // namespace nubric::keymap
