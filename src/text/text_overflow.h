// The one rule of every text type for text that does not fit, whether it finds no room left or
// no memory: the text keeps what it had, the addition is refused whole, and so is every later one
// until the text is cleared. Failed() says so, so that the code that fills a text checks once, at
// the end.
#pragma once

namespace nubric {

class TextOverflow {
 public:
  bool Failed() const { return failed_; }

 protected:
  TextOverflow() = default;
  ~TextOverflow() = default;

  // Refuses an addition; false, for the caller to return.
  bool Refuse() {
    failed_ = true;
    return false;
  }

  bool failed_ = false;
};

}  // namespace nubric
