/*
 * Expands the packed texts of both languages into one buffer, then picks out one language's table
 * from it. UnpackTexts has to fill the buffer before UnpackedTexts walks it. The resulting Texts
 * holds pointers into that buffer and copies no characters, so the buffer must stay in place and
 * unchanged for as long as the table is used.
 */
#include "language/packed_texts.h"

namespace nubric {

// Only the output size ends the work: the packed bytes carry no length and are not checked, so
// they must make at least unpackedSize bytes.
void UnpackTexts(const std::uint8_t* packed, char* unpacked, std::size_t unpackedSize) {
  std::size_t made = 0;
  // Starting at the bare marker makes the first pass read a flag byte.
  unsigned flags = 1;  // the bits left of the group, above a marker bit
  while (made < unpackedSize) {
    // The marker at bit 8 moves down with each item and reaches bit 0 after eight, when flags is 1
    // again. Without it, a group whose remaining items are all copies (zero bits) would look the
    // same as a finished one.
    if (flags == 1) flags = *packed++ | 0x100u;
    if ((flags & 1) != 0) {
      unpacked[made++] = static_cast<char>(*packed++);
    } else {
      const unsigned low = *packed++;
      const unsigned high = *packed++;
      // For the bytes 0x05 0x12, back is (1 << 8 | 5) + 1 = 262 and length is 2 + 3 = 5. The
      // distance must not exceed made, or the copy would read from before the buffer.
      const std::size_t back = ((high >> 4) << 8 | low) + 1;
      std::size_t length = (high & 15) + kPackedCopyMin;
      // The second condition cuts off a copy that would run past the end of the buffer.
      for (; length > 0 && made < unpackedSize; --length, ++made) {
        // Copying one byte at a time matters when length exceeds back, as the source then includes
        // bytes this same copy has just written: back 1 and length 5 repeat the last byte five
        // times.
        unpacked[made] = unpacked[made - back];
      }
    }
    flags >>= 1;
  }
}

Texts UnpackedTexts(const char* unpacked, Language language) {
  // The tables alternate, English first.
  const std::size_t own = language == Language::Japanese ? 1 : 0;
  // Starts out uninitialized; the loop sets each slot once, as every index / 2 comes up for one
  // even and one odd index.
  TextRow row;
  const char* text = unpacked;
  for (std::size_t index = 0; index < 2 * kTextCount; ++index) {
    // Indexes 6 and 7 are the two languages' texts of field 3: English takes 6, Japanese 7.
    if (index % 2 == own) row[index / 2] = text;
    // The other language's texts are stepped over too. An empty text still takes up its
    // terminator, so the walk stays in step with the fields.
    text += std::strlen(text) + 1;
  }
  return TextsOf(row);
}

}  // namespace nubric
