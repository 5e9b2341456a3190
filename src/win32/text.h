// UI texts cross the seam as UTF-8 and go to the wide Windows functions as UTF-16, so that they
// show right whatever the system's ANSI code page is.
#pragma once

#include <string>
#include <string_view>

namespace nubric::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace nubric::win32
