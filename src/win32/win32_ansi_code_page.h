// The system's ANSI code page (CP_ACP) on Windows.
#pragma once

#include "keymap/ansi_code_page.h"

namespace nubric::win32 {

class Win32AnsiCodePage final : public keymap::AnsiCodePage {
 public:
  std::optional<std::string> FromUtf16(std::u16string_view text) const override;
  std::u16string ToUtf16(std::string_view ansi) const override;
};

}  // namespace nubric::win32
