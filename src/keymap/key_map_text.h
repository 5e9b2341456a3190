// The key map file's bytes as text. A byte-order mark names the encoding (UTF-8, UTF-16 LE or
// BE); without one, a file that is well-formed UTF-8 is UTF-8, and any other is in the ANSI code
// page. Shift-JIS text is almost never well-formed UTF-8, and a file of ASCII alone reads the
// same either way.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/growable_buffer.h"

namespace nubric::keymap {

enum class TextForm : std::uint8_t {
  Utf8,  // well-formed UTF-8, whatever the file's own encoding was
  Ansi,  // the file's bytes as they are, in the ANSI code page
};

struct KeyMapText {
  TextForm form;
  Text text;  // without the byte-order mark; Failed() when memory ran out
};

// How a file's bytes are written, as DecodeKeyMapFile tells it.
enum class FileEncoding : std::uint8_t { Utf8, Utf8WithMark, Utf16Le, Utf16Be, Ansi };
FileEncoding EncodingOf(std::string_view bytes);
constexpr TextForm FormOf(FileEncoding encoding) {
  return encoding == FileEncoding::Ansi ? TextForm::Ansi : TextForm::Utf8;
}

// Ill-formed UTF-8 after a UTF-8 mark, unpaired surrogates and an odd last byte after a UTF-16
// mark become U+FFFD: the mark settles the encoding, and the character then shows in a message
// if it sits in a key string.
KeyMapText DecodeKeyMapFile(std::string_view bytes);
// The file's bytes of a text in FormOf(encoding), its byte-order mark first: what
// DecodeKeyMapFile reads as that text. Failed() when memory ran out.
Text EncodeKeyMapFile(std::string_view text, FileEncoding encoding);

}  // namespace nubric::keymap
