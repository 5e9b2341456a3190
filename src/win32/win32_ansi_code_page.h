// The system's ANSI code page (CP_ACP) on Windows.
#pragma once

#include "keymap/ansi_code_page.h"

namespace nubric::win32 {

class Win32AnsiCodePage final : public keymap::AnsiCodePage {
 public:
  keymap::CharacterCode Encode(char32_t codePoint) const override;
  keymap::AnsiCharacter Decode(std::string_view ansi) const override;
};

}  // namespace nubric::win32
