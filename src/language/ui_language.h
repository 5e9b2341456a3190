// The language of the user's interface, as the system reports it: the program's own texts follow
// it, chosen once at start.
#pragma once

namespace nubric {

enum class Language { English, Japanese };

class UiLanguage {
 public:
  virtual Language UserLanguage() const = 0;

 protected:
  ~UiLanguage() = default;
};

}  // namespace nubric
