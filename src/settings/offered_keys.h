// The keys the key settings window offers for a button, as the key strings the key map gives
// them (their names are the language's, Texts::keyNames); and the name of what a key string
// sends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "language/texts.h"
#include "text/growable_buffer.h"

namespace nubric::settings {

// The keys people pick for reading and browsing: a page or a line on, a page or a line back, the
// start and the end, the links and the forms (Enter, Backspace, Esc), copy, undo and redo, the
// browser's back and forward. Then the two keys the modes send that the list does not offer.
inline constexpr std::array<const char*, 20> kNamedKeys = {
    "{DOWN}", "{UP}",    "{LEFT}",   "{RIGHT}",  "{PGDN}",   "{PGUP}", "{HOME}",
    "{END}",  "{SPACE}", "+{SPACE}", "{ENTER}",  "{BS}",     "{ESC}",  "^c",
    "^z",     "^y",      "%{LEFT}",  "%{RIGHT}", "+{RIGHT}", "{CTRL}",
};
static_assert(kNamedKeys.size() == std::tuple_size_v<decltype(Texts::keyNames)>);
inline constexpr std::size_t kOfferedKeyCount = 18;

// The offered key of this key string (key names in braces in any case); kOfferedKeyCount for none.
std::size_t FindOfferedKeys(std::string_view keys);

// Keys sent `sends` times as one key string at the end of repeated: a braced key with its repeat
// count ("{DOWN}" five times as "{DOWN 5}"), other keys over again.
void AppendRepeatedKeys(Text& repeated, std::string_view keys, std::int32_t sends);

// What a press sends in words: the language's name of the key string ("{DOWN 5}" as "Down ×5")
// and of a key string sent more than once (sends), or the key string itself when the table has
// no name for it.
Text NameOfKeys(std::string_view keys, std::int32_t sends, const Texts& texts);

}  // namespace nubric::settings
