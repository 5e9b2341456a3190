/*
 * Unpacks the texts, then selects the user's language.
 */
#include "win32/win32_ui_language.h"

#include "win32/user_language.h"

namespace nubric::win32 {

Win32UiLanguage::Win32UiLanguage() {
  UnpackTexts(kPackedTexts, unpacked_, sizeof unpacked_);
  // Reads unpacked_, so it must follow UnpackTexts.
  texts_ = UnpackedTexts(unpacked_, UserLanguage());
}

}  // namespace nubric::win32
