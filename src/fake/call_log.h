// The record of a fake: every call with an effect is one line of text, in call order, so that a
// test compares whole sequences ("down 16, down 39, up 39, up 16").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace nubric {

class CallLog {
 public:
  std::vector<std::string> calls;

  void Record(std::string line) { calls.push_back(std::move(line)); }
  // The lines whose first word is one of kinds (every line when kinds is empty), joined with
  // ", ".
  std::string Log(std::initializer_list<std::string_view> kinds = {}) const;
  std::size_t Count(std::string_view kind) const;
};

}  // namespace nubric
