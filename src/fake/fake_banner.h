// A recording fake of a banner, logged under its name ("caption toggle-banner OFF",
// "show toggle-banner at 566,376", "hide toggle-banner").
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "fake/call_log.h"
#include "platform/banner.h"

namespace nubric {

class FakeBanner final : public Banner {
 public:
  FakeBanner(CallLog& log, std::string name, const char* caption)
      : caption(caption), log_(log), name_(std::move(name)) {}

  bool visible = false;
  std::string caption;

  void SetCaption(const char* utf8) override;
  void ShowAt(std::int32_t left, std::int32_t top) override;
  void Hide() override;

 private:
  CallLog& log_;
  std::string name_;
};

}  // namespace nubric
