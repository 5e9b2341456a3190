// The user's UI language on Windows: Japanese for a Japanese one, English for any other.
#pragma once

#include <windows.h>

#include "language/ui_language.h"

namespace nubric::win32 {

inline Language UserLanguage() {
  return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::Japanese
                                                                      : Language::English;
}

}  // namespace nubric::win32
