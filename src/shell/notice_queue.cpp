#include "shell/notice_queue.h"

#include <utility>

namespace nubric {

void NoticeQueue::SetKeyMapMessage(Text message) {
  lastKeyMap_.Clear();
  if (!message.Failed()) lastKeyMap_.Append(message.View());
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

void NoticeQueue::ShowKeyMapAgain() {
  if (open_ == Open::KeyMap || lastKeyMap_.Failed()) return;
  keyMap_.Clear();
  keyMap_.Append(lastKeyMap_.View());
  PostNext();
}

void NoticeQueue::Closed() {
  open_ = Open::None;
  PostNext();
}

// The key map's message first. A message that did not fit in memory is left out.
void NoticeQueue::PostNext() {
  if (open_ != Open::None) return;
  Text* next = &keyMap_;
  open_ = Open::KeyMap;
  if (keyMap_.Empty() || keyMap_.Failed()) {
    keyMap_.Clear();
    next = &other_;
    open_ = Open::Other;
  }
  if (next->Empty() || next->Failed()) {
    next->Clear();
    open_ = Open::None;
    return;
  }
  notices_.PostNotice(next->CStr());
  next->Clear();
}

}  // namespace nubric
