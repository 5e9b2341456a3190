// A fake of the user's interface language, English unless a test says otherwise: the tables as
// the source holds them.
#pragma once

#include "language/texts.h"

namespace nubric {

class FakeUiLanguage final : public UiLanguage {
 public:
  Language language = Language::English;

  const Texts& UserTexts() const override { return TextsFor(language); }
};

}  // namespace nubric
