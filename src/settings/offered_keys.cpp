#include "settings/offered_keys.h"

#include "keystring/repeat_count.h"
#include "text/append_number.h"
#include "text/ascii_case.h"
#include "text/text_slice.h"

namespace nubric::settings {
namespace {

// Key names in braces compare in any case, as the sender reads them; a character does not: "^C"
// is Ctrl+Shift+C.
bool SameKeys(std::string_view keys, std::string_view tableKeys) {
  if (keys.size() != tableKeys.size()) return false;
  bool braced = false;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char ch = braced ? FoldAsciiLetter(keys[i]) : keys[i];
    if (ch != tableKeys[i]) return false;
    braced = (braced || ch == '{') && ch != '}';
  }
  return true;
}

// The table's entry of the key string; kNamedKeys.size() for none.
std::size_t FindNamedKeys(std::string_view keys) {
  std::size_t i = 0;
  while (i < kNamedKeys.size() && !SameKeys(keys, kNamedKeys[i])) ++i;
  return i;
}

// A repeat count "{NAME n}" taken apart, the count read as the sender reads it: the keys
// "{NAME}" into braced, the count n; 0 for a key string of another form.
std::uint32_t RepeatCount(std::string_view keys, Text& braced) {
  const std::size_t space = keys.rfind(' ');
  if (keys.size() < 5 || keys.front() != '{' || keys.back() != '}' ||
      space == std::string_view::npos) {
    return 0;
  }
  const std::int32_t count = ReadRepeatCount(Slice(keys, space + 1, keys.size() - space - 2));
  if (count <= 0) return 0;
  braced.Append(Slice(keys, 0, space));
  braced.Append('}');
  return static_cast<std::uint32_t>(count);
}

void AppendCount(Text& out, std::uint32_t count) {
  out.Append(" \u00D7");
  AppendNumber(out, count);
}

}  // namespace

void AppendRepeatedKeys(Text& repeated, std::string_view keys, std::int32_t sends) {
  const bool oneKey = keys.size() > 2 && keys.front() == '{' && keys.back() == '}' &&
                      keys.find_first_of("{ ", 1) == std::string_view::npos;
  if (oneKey && sends > 1) {
    repeated.Append(Slice(keys, 0, keys.size() - 1));
    repeated.Append(' ');
    AppendNumber(repeated, static_cast<std::uint32_t>(sends));
    repeated.Append('}');
  } else {
    for (std::int32_t i = 0; i < sends; ++i) repeated.Append(keys);
  }
}

std::size_t FindOfferedKeys(std::string_view keys) {
  const std::size_t found = FindNamedKeys(keys);
  return found < kOfferedKeyCount ? found : kOfferedKeyCount;
}

Text NameOfKeys(std::string_view keys, std::int32_t sends, const Texts& texts) {
  Text name;
  std::uint32_t count = static_cast<std::uint32_t>(sends);
  std::size_t found = FindNamedKeys(keys);
  if (found == kNamedKeys.size()) {
    Text braced;
    const std::uint32_t repeat = RepeatCount(keys, braced);
    found = FindNamedKeys(braced.View());
    if (found != kNamedKeys.size()) count *= repeat;
  }
  if (found == kNamedKeys.size()) {
    name.Append(keys);
    count = static_cast<std::uint32_t>(sends);
  } else {
    name.Append(texts.keyNames[found]);
  }
  if (count != 1) AppendCount(name, count);
  return name;
}

}  // namespace nubric::settings
