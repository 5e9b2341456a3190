// A piece of the key map file as a message shows it: UTF-8, one line, of bounded length; and a
// program's file name as a section gives it, whole.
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

// The system's limit on a file name (without its folder), in UTF-16 units. Each unit is at most
// three bytes of UTF-8 (a character of two units, four), so a name within it fits.
inline constexpr std::size_t kMaxFileNameUnits = 255;
using FileNameText = FixedText<kMaxFileNameUnits * 3>;

// Control characters other than the tab become U+FFFD: a NUL would end the message's text, and
// the others show as nothing or move the text around.
ShownText ToShownText(std::string_view text, TextForm form, const AnsiCodePage& codePage);
// The same of UTF-8 text: a program's whole name, say.
ShownText ToShownText(std::string_view utf8);

// The first maxCharacters characters of text in UTF-8 (control characters as ToShownText has
// them), then "…" when there are more; units: the UTF-16 units of the characters taken. For a
// program's whole name, kMaxFileNameUnits + 1 characters tell one that is too long for a file.
FileNameText ToUtf8(std::string_view text, TextForm form, const AnsiCodePage& codePage,
                    std::size_t maxCharacters, std::size_t& units);

}  // namespace nubric::keymap
