// The exe carries its two tables of texts packed, about half their size: the tables' texts,
// zero-terminated and interleaved field by field (English, Japanese, English, ...), so that a text
// both tables share (the example key map) costs one copy, compressed by LZSS.
//
// The packed bytes are groups of a flag byte and eight items, the low bit first: a set bit is a
// byte as it stands; a clear bit a copy of earlier output, two bytes b0 b1, from
// ((b1 >> 4) << 8 | b0) + 1 bytes back, (b1 & 15) + 3 bytes long. The packer is tools/pack_texts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "language/text_row.h"
#include "language/ui_language.h"

namespace nubric {

inline constexpr std::size_t kPackedCopyMin = 3;
inline constexpr std::size_t kPackedCopyMax = 18;
inline constexpr std::size_t kPackedReach = 4096;

// Unpacks into unpacked, which holds unpackedSize bytes: all that the packed bytes make.
void UnpackTexts(const std::uint8_t* packed, char* unpacked, std::size_t unpackedSize);

// The table of one language from the unpacked texts of both, pointing into them.
Texts UnpackedTexts(const char* unpacked, Language language);

}  // namespace nubric
