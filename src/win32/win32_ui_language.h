// The program's texts in the user's UI language, unpacked at start from the exe's packed tables
// (packed_texts.h).
#pragma once

#include "language/packed_texts.h"
#include "language/packed_texts_data.h"

namespace nubric::win32 {

class Win32UiLanguage final : public UiLanguage {
 public:
  Win32UiLanguage();

  const Texts& UserTexts() const override { return texts_; }

 private:
  char unpacked_[kUnpackedTextsSize];
  Texts texts_;
};

}  // namespace nubric::win32
