// The language of the user's interface, as the system reports it, and the program's own texts in
// it: chosen once at start.
#pragma once

namespace nubric {

enum class Language { English, Japanese };

struct Texts;

class UiLanguage {
 public:
  virtual const Texts& UserTexts() const = 0;

 protected:
  ~UiLanguage() = default;
};

}  // namespace nubric
