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

void AppendUtf16Unit(Text& out, char32_t unit, ByteOrder order) {
  const char low = static_cast<char>(unit & 0xFF);
  const char high = static_cast<char>(unit >> 8);
  out.Append(order == ByteOrder::LittleEndian ? low : high);
  out.Append(order == ByteOrder::LittleEndian ? high : low);
}

// The text is well-formed UTF-8: a decoded file's, or the program's own pieces.
void AppendUtf16(Text& out, std::string_view text, ByteOrder order) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Character character = ReadUtf8(text, pos);
    const char32_t codePoint = character.codePoint;
    if (codePoint < 0x10000) {
      AppendUtf16Unit(out, codePoint, order);
    } else {
      AppendUtf16Unit(out, 0xD800 + ((codePoint - 0x10000) >> 10), order);
      AppendUtf16Unit(out, 0xDC00 + ((codePoint - 0x10000) & 0x3FF), order);
    }
    pos += character.length;
  }
}

}  // namespace

// DecodeKeyMapFile's tests in its order, apart from it: the program's own reading needs no name
// for the encoding.
FileEncoding EncodingOf(std::string_view bytes) {
  if (StartsWith(bytes, kUtf8Mark)) return FileEncoding::Utf8WithMark;
  if (StartsWith(bytes, kUtf16LeMark)) return FileEncoding::Utf16Le;
  if (StartsWith(bytes, kUtf16BeMark)) return FileEncoding::Utf16Be;
  return IsValidUtf8(bytes) ? FileEncoding::Utf8 : FileEncoding::Ansi;
}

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

Text EncodeKeyMapFile(std::string_view text, FileEncoding encoding) {
  Text out;
  switch (encoding) {
    case FileEncoding::Utf8WithMark: out.Append(kUtf8Mark); break;
    case FileEncoding::Utf16Le:
      out.Append(kUtf16LeMark);
      AppendUtf16(out, text, ByteOrder::LittleEndian);
      return out;
    case FileEncoding::Utf16Be:
      out.Append(kUtf16BeMark);
      AppendUtf16(out, text, ByteOrder::BigEndian);
      return out;
    case FileEncoding::Utf8:
    case FileEncoding::Ansi: break;
  }
  out.Append(text);
  return out;
}

}  // namespace nubric::keymap
