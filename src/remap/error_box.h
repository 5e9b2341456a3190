// How the dispatcher reports the range error of a send.
#pragma once

namespace nubric {

// A modal box with the text followed by ".", the application title as caption and the error
// icon. Returns when the user has closed it; the messages that come meanwhile are handled (hot
// keys and timer included).
class ErrorBox {
 public:
  virtual void ShowError(const char* utf8Text) = 0;

 protected:
  ~ErrorBox() = default;
};

}  // namespace nubric
