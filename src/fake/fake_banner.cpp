/*
 * Each call updates the state a test reads and logs a line, even when it changes nothing.
 */
#include "fake/fake_banner.h"

namespace nubric {

void FakeBanner::SetCaption(const char* utf8) {
  caption = utf8;
  log_.Record("caption " + name_ + " " + caption);
}

void FakeBanner::ShowAt(std::int32_t left, std::int32_t top) {
  visible = true;
  log_.Record("show " + name_ + " at " + std::to_string(left) + "," + std::to_string(top));
}

void FakeBanner::Hide() {
  visible = false;
  log_.Record("hide " + name_);
}

}  // namespace nubric
