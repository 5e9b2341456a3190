#include "keymap/key_map_parser.h"

namespace nubric::keymap {
namespace {

// The program's own reading keeps nothing of its lines. It walks the file as a writer's reading
// does, so that the exe carries the walk once.
class NoLines final : public KeyMapLines {
 public:
  void Line(const KeyMapLine&) override {}
};

}  // namespace

void ParseKeyMap(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading) {
  NoLines none;
  ParseKeyMap(text, codePage, reading, none);
}

// One reading, filled where the caller keeps it: it is not small.
KeyMapReading ReadKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage) {
  const KeyMapText text = DecodeKeyMapFile(fileBytes);
  KeyMapReading reading;
  // A text that ran out of memory is not parsed, so the reading holds nothing but the flag.
  if (text.text.Failed()) {
    reading.outOfMemory = true;
  } else {
    ParseKeyMap(text, codePage, reading);
  }
  return reading;
}

}  // namespace nubric::keymap
