// The keys the key settings window offers for a button, with the key strings the key map gives
// them and their names as the window shows them; and the name of what a key string sends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/growable_buffer.h"

namespace nubric::settings {

struct NamedKeys {
  const char* keys;  // as the key map writes them
  const char* name;  // as a key cap or a menu names them, the same in every language
};

// The keys people pick for reading and browsing: a page or a line on, a page or a line back, the
// start and the end, the links and the forms (Enter, Backspace, Esc), copy, undo and redo, the
// browser's back and forward. Then the two keys the modes send that the list does not offer.
inline constexpr std::array<NamedKeys, 20> kNamedKeys = {{
    {"{DOWN}", "Down"},
    {"{UP}", "Up"},
    {"{LEFT}", "Left"},
    {"{RIGHT}", "Right"},
    {"{PGDN}", "Page Down"},
    {"{PGUP}", "Page Up"},
    {"{HOME}", "Home"},
    {"{END}", "End"},
    {"{SPACE}", "Space"},
    {"+{SPACE}", "Shift+Space"},
    {"{ENTER}", "Enter"},
    {"{BS}", "Backspace"},
    {"{ESC}", "Esc"},
    {"^c", "Ctrl+C"},
    {"^z", "Ctrl+Z"},
    {"^y", "Ctrl+Y"},
    {"%{LEFT}", "Alt+Left"},
    {"%{RIGHT}", "Alt+Right"},
    {"+{RIGHT}", "Shift+Right"},
    {"{CTRL}", "Ctrl"},
}};
inline constexpr std::size_t kOfferedKeyCount = 18;

// The offered key of this key string (key names in braces in any case); kOfferedKeyCount for none.
std::size_t FindOfferedKeys(std::string_view keys);

// What a press sends in words: the table's name of the key string ("{DOWN 5}" as "Down ×5") and
// of a key string sent more than once (sends), or the key string itself when the table has no
// name for it.
Text NameOfKeys(std::string_view keys, std::int32_t sends = 1);

}  // namespace nubric::settings
