/*
 * Picks out recorded lines by their first word, compared whole, so that "up" does not match a line
 * that begins with "unregister" or "uppercase".
 */
#include "fake/call_log.h"

namespace nubric {
namespace {

std::string_view FirstWord(const std::string& line) {
  // Without a space, find gives npos and substr takes the whole line, so "endnotice" is its own
  // first word.
  return std::string_view(line).substr(0, line.find(' '));
}

}  // namespace

std::string CallLog::Log(std::initializer_list<std::string_view> kinds) const {
  std::string out;
  for (const auto& line : calls) {
    bool wanted = kinds.size() == 0;
    for (auto kind : kinds) wanted = wanted || FirstWord(line) == kind;
    if (!wanted) continue;
    if (!out.empty()) out += ", ";
    out += line;
  }
  return out;
}

// Unlike in Log, an empty kind does not stand for every line here.
std::size_t CallLog::Count(std::string_view kind) const {
  std::size_t count = 0;
  for (const auto& line : calls) count += FirstWord(line) == kind;
  return count;
}

}  // namespace nubric
