// Writes the header that carries the program's texts packed (src/language/packed_texts.h).
// The bytes depend on the texts alone.
//
// usage: pack_texts OUT.h
#include <cstdio>

#include "tools/text_packer.h"

int main(int argumentCount, char** arguments) {
  if (argumentCount != 2) return 2;
  // Binary mode, so that Windows does not turn a line feed into two bytes.
  std::FILE* out = std::fopen(arguments[1], "wb");
  if (out == nullptr) return 1;
  const std::string unpacked = nubric::InterleavedTexts();
  const std::vector<std::uint8_t> packed = nubric::PackTexts(unpacked);
  // The unpacked size goes out too because the packed bytes have no end mark: unused bits of the
  // last flag byte stay 0, just like those of copies.
  std::fprintf(out,
               "// Made by tools/pack_texts from the tables of src/language: %zu bytes of texts.\n"
               "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\nnamespace nubric {\n\n"
               "inline constexpr std::size_t kUnpackedTextsSize = %zu;\n"
               "inline constexpr std::uint8_t kPackedTexts[] = {",
               unpacked.size(), unpacked.size());
  for (std::size_t at = 0; at < packed.size(); ++at) {
    std::fprintf(out, "%s%u,", at % 24 == 0 ? "\n    " : "", packed[at]);
  }
  std::fprintf(out, "\n};\n\n}  // namespace nubric\n");
  // Closing writes out what is still buffered, so its failure must reach the exit status.
  return std::fclose(out) == 0 ? 0 : 1;
}
