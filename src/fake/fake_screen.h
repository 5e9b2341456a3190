// A fake of the primary display, of the size a test gives it.
#pragma once

#include <cstdint>

#include "platform/banner.h"

namespace nubric {

class FakeScreen final : public Screen {
 public:
  std::int32_t width = 1280;
  std::int32_t height = 800;

  std::int32_t Width() override { return width; }
  std::int32_t Height() override { return height; }
};

}  // namespace nubric
