/*
 * Reads and writes single characters for callers that walk a text by the length each read returns.
 * ReadUtf8 carries the rules of well-formedness, and IsValidUtf8 applies it until the first
 * failure. EncodeUtf8 and ReadUtf16 see only the values passed to them, so the caller supplies the
 * unit that follows.
 */
#include "keymap/unicode_text.h"

namespace nubric::keymap {
namespace {

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kLowSurrogateLast = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsHighSurrogate(char32_t unit) {
  return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast;
}

}  // namespace

// The well-formed sequences: the lead byte fixes the number of continuation bytes, and the
// range of the first one excludes overlong forms (E0, F0), surrogates (ED) and code points past
// U+10FFFF (F4).
Utf8Character ReadUtf8(std::string_view text, std::size_t pos) {
  // No bounds check here: pos must be less than text.size(), as the loop in IsValidUtf8 ensures.
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byteAt(pos);
  if (lead < 0x80) return {lead, 1, true};

  std::size_t continuations = 0;
  char32_t codePoint = 0;
  // The range allowed for the next byte, narrowed below for the first continuation byte only.
  unsigned low = 0x80;
  unsigned high = 0xBF;
  // C0 and C1 could only begin overlong forms, so they end in the last branch with stray
  // continuation bytes and F5 to FF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1, false};
  }

  std::size_t length = 1;
  for (std::size_t i = 0; i < continuations; ++i) {
    if (pos + length >= text.size()) return {kReplacementCharacter, length, false};
    const unsigned byte = byteAt(pos + length);
    // The offending byte is not counted: E3 81 41 returns length 2, and 41 is then read as a
    // character of its own.
    if (byte < low || byte > high) return {kReplacementCharacter, length, false};
    // E3 81 82 gives 0x3, then 0xC1, then 0x3042.
    codePoint = (codePoint << 6) | (byte & 0x3F);
    ++length;
    low = 0x80;
    high = 0xBF;
  }
  return {codePoint, length, true};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Character character = ReadUtf8(text, pos);
    if (!character.valid) return false;
    pos += character.length;
  }
  return true;
}

// The code point is not checked: it must be at most U+10FFFF and no surrogate, which holds for
// what ReadUtf8 and ReadUtf16 return.
CharacterCode EncodeUtf8(char32_t codePoint) {
  CharacterCode code;
  const auto put = [&code](char32_t byte) { code.bytes[code.size++] = static_cast<char>(byte); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < kFirstSupplementary) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
  return code;
}

Utf16Character ReadUtf16(char16_t unit, char16_t next) {
  if (IsHighSurrogate(unit) && IsLowSurrogate(next)) {
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return {
        kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) + (next - kLowSurrogateFirst),
        2};
  }
  // Pairs are handled above, so a surrogate here is unpaired. Length 1 leaves next to be read by
  // itself, as it may begin a pair.
  if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return {kReplacementCharacter, 1};
  return {unit, 1};
}

}  // namespace nubric::keymap
