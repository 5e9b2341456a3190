// A fake of the user's interface language, English unless a test says otherwise.
#pragma once

#include "language/ui_language.h"

namespace nubric {

class FakeUiLanguage final : public UiLanguage {
 public:
  Language language = Language::English;

  Language UserLanguage() const override { return language; }
};

}  // namespace nubric
