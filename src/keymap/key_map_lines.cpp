#include "keymap/key_map_parser.h"
#include "keymap/key_map_walk.h"

namespace nubric::keymap {
namespace {

// Each line's place and what the reader made of it, for a KeyMapLines.
class LineFacts {
 public:
  explicit LineFacts(KeyMapLines& lines) : lines_(lines) {}

  void Start() { line_ = {}; }
  void Kind(KeyMapLineKind kind) { line_.kind = kind; }
  void Value(std::size_t assignEnd, std::size_t begin, std::size_t length) {
    line_.assignEnd = assignEnd;
    line_.valueBegin = begin;
    line_.valueEnd = begin + length;
  }
  void InForce(const EntryName& section) {
    line_.inForce = true;
    line_.name = section;
  }
  void Entry(const EntryName& entry, bool counts) {
    line_.kind = KeyMapLineKind::Entry;
    line_.name = entry;
    line_.counts = counts;
  }
  void End(std::uint32_t number, std::size_t begin, std::size_t length, std::size_t lineEnd) {
    line_.number = number;
    line_.begin = begin;
    line_.end = begin + length;
    line_.next = begin + length + lineEnd;
    lines_.Line(line_);
  }

 private:
  KeyMapLines& lines_;
  KeyMapLine line_;
};

}  // namespace

void ParseKeyMap(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading,
                 KeyMapLines& lines) {
  walk::Parser(text, codePage, reading, LineFacts(lines)).Run();
}

}  // namespace nubric::keymap
