/*
 * Changes the bytes in place, bounded by length alone: a zero byte does not end it.
 */
#include "fake/fake_command_line.h"

namespace nubric {

void FakeCommandLine::ToUpperAnsi(char* bytes, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (bytes[i] >= 'a' && bytes[i] <= 'z') bytes[i] = static_cast<char>(bytes[i] - 'a' + 'A');
  }
}

}  // namespace nubric
