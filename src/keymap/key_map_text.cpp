/*
 * Turns raw file bytes into a KeyMapText whose form follows from the leading mark.
 * DecodeKeyMapFile tests the three marks in turn, cuts off the one it finds and hands the rest to
 * a converter, which reads a character, writes it as UTF-8 and steps on by the length read. Bytes
 * without a mark are kept unchanged, and their validity as UTF-8 decides the form.
 */
#include "keymap/key_map_text.h"

#include "keymap/unicode_text.h"
#include "text/text_slice.h"

namespace nubric::keymap {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

enum class ByteOrder { LittleEndian, BigEndian };

Text WellFormedUtf8(std::string_view bytes) {
  Text out;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const Utf8Character character = ReadUtf8(bytes, pos);
    out.Append(EncodeUtf8(character.codePoint).View());
    pos += character.length;
  }
  return out;
}

// An odd last byte is a unit of its own that reads as U+FFFD.
Text Utf16BytesToUtf8(std::string_view bytes, ByteOrder order) {
  // Rounded up so that an odd last byte counts: 5 bytes make 3 units.
  const std::size_t units = (bytes.size() + 1) / 2;
  const auto unitAt = [&](std::size_t index) -> char16_t {
    // The loop asks for the unit after the last one too; 0 is no low surrogate, so a high
    // surrogate at the end reads as unpaired.
    if (index >= units) return 0;
    const std::size_t pos = index * 2;
    if (pos + 1 >= bytes.size()) return static_cast<char16_t>(kReplacementCharacter);
    const auto first = static_cast<unsigned char>(bytes[pos]);
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    // Bytes 42 30 in little-endian order give 0x42 | 0x30 << 8 = 0x3042.
    return order == ByteOrder::LittleEndian ? static_cast<char16_t>(first | second << 8)
                                            : static_cast<char16_t>(first << 8 | second);
  };
  Text out;
  for (std::size_t index = 0; index < units;) {
    const Utf16Character character = ReadUtf16(unitAt(index), unitAt(index + 1));
    out.Append(EncodeUtf8(character.codePoint).View());
    index += character.length;
  }
  return out;
}

}  // namespace

KeyMapText DecodeKeyMapFile(std::string_view bytes) {
  if (StartsWith(bytes, kUtf8Mark)) {
    return {TextForm::Utf8, WellFormedUtf8(Slice(bytes, kUtf8Mark.size()))};
  }
  if (StartsWith(bytes, kUtf16LeMark)) {
    return {TextForm::Utf8,
            Utf16BytesToUtf8(Slice(bytes, kUtf16LeMark.size()), ByteOrder::LittleEndian)};
  }
  if (StartsWith(bytes, kUtf16BeMark)) {
    return {TextForm::Utf8,
            Utf16BytesToUtf8(Slice(bytes, kUtf16BeMark.size()), ByteOrder::BigEndian)};
  }
  return {IsValidUtf8(bytes) ? TextForm::Utf8 : TextForm::Ansi, Text(bytes)};
}

}  // namespace nubric::keymap
