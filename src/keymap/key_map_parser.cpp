#include "keymap/key_map_parser.h"

#include "keymap/key_map_walk.h"

namespace nubric::keymap {
namespace {

// The program's own reading keeps nothing of its lines.
struct NoLineFacts {
  void Start() {}
  void Kind(KeyMapLineKind) {}
  void Value(std::size_t, std::size_t, std::size_t) {}
  void InForce(const EntryName&) {}
  void Entry(const EntryName&, bool) {}
  void End(std::uint32_t, std::size_t, std::size_t, std::size_t) {}
};

}  // namespace

void ParseKeyMap(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading) {
  walk::Parser(text, codePage, reading, NoLineFacts{}).Run();
}

// One reading, filled where the caller keeps it: it is not small.
KeyMapReading ReadKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage) {
  const KeyMapText text = DecodeKeyMapFile(fileBytes);
  KeyMapReading reading;
  if (text.text.Failed()) {
    reading.outOfMemory = true;
  } else {
    ParseKeyMap(text, codePage, reading);
  }
  return reading;
}

}  // namespace nubric::keymap
