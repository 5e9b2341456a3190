#include "shell/notice_queue.h"

#include <utility>

namespace nubric {

void NoticeQueue::SetKeyMapMessage(Text message) {
  keyMap_ = std::move(message);
  if (open_ == Open::KeyMap) {
    notices_.EndNotice();
  } else {
    PostNext();
  }
}

void NoticeQueue::Add(Text message) {
  other_ = std::move(message);
  PostNext();
}

void NoticeQueue::Closed() {
  open_ = Open::None;
  PostNext();
}

// A message that did not fit in memory is left out.
void NoticeQueue::PostNext() {
  if (open_ != Open::None) return;
  for (Text* message : {&keyMap_, &other_}) {
    if (message->Empty() || message->Failed()) {
      message->Clear();
      continue;
    }
    open_ = message == &keyMap_ ? Open::KeyMap : Open::Other;
    notices_.PostNotice(message->CStr());
    message->Clear();
    return;
  }
}

}  // namespace nubric
