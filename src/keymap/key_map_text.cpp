#include "keymap/key_map_text.h"

#include "keymap/unicode_text.h"

namespace nubric::keymap {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

enum class ByteOrder { LittleEndian, BigEndian };

std::string WellFormedUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const Utf8Character character = ReadUtf8(bytes, pos);
    AppendUtf8(out, character.codePoint);
    pos += character.length;
  }
  return out;
}

std::string Utf16BytesToUtf8(std::string_view bytes, ByteOrder order) {
  std::u16string units;
  units.reserve(bytes.size() / 2 + 1);
  for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
    const auto first = static_cast<unsigned char>(bytes[pos]);
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    units += order == ByteOrder::LittleEndian ? static_cast<char16_t>(first | second << 8)
                                              : static_cast<char16_t>(first << 8 | second);
  }
  if (bytes.size() % 2 != 0) units += static_cast<char16_t>(kReplacementCharacter);
  return Utf16ToUtf8(units);
}

}  // namespace

KeyMapText DecodeKeyMapFile(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) {
    return {TextForm::Utf8, WellFormedUtf8(bytes.substr(kUtf8Mark.size()))};
  }
  if (bytes.starts_with(kUtf16LeMark)) {
    return {TextForm::Utf8,
            Utf16BytesToUtf8(bytes.substr(kUtf16LeMark.size()), ByteOrder::LittleEndian)};
  }
  if (bytes.starts_with(kUtf16BeMark)) {
    return {TextForm::Utf8,
            Utf16BytesToUtf8(bytes.substr(kUtf16BeMark.size()), ByteOrder::BigEndian)};
  }
  if (IsValidUtf8(bytes)) return {TextForm::Utf8, std::string(bytes)};
  return {TextForm::Ansi, std::string(bytes)};
}

}  // namespace nubric::keymap
