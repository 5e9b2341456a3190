// A piece of the key map file as a message shows it: UTF-8, one line, of bounded length.
#pragma once

#include <cstddef>
#include <string_view>

#include "keymap/ansi_code_page.h"
#include "keymap/key_map_text.h"
#include "text/fixed_text.h"

namespace nubric::keymap {

// Longer lines are cut with "…": a message box does not wrap a line it cannot break.
inline constexpr std::size_t kMaxShownCharacters = 80;
inline constexpr std::string_view kEllipsis = "…";
using ShownText = FixedText<kMaxShownCharacters * 4 + kEllipsis.size()>;

// Control characters other than the tab become U+FFFD: a NUL would end the message's text, and
// the others show as nothing or move the text around.
ShownText ToShownText(std::string_view text, TextForm form, const AnsiCodePage& codePage);

}  // namespace nubric::keymap
