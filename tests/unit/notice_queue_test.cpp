/*
 * Drives a queue of message boxes against a fake that writes each box posted or ended into a
 * shared log, so an expectation is the log as one string. No box goes away by itself: a test calls
 * Closed() to play that part, and the next waiting message is posted only then. The key map's
 * message has a single place, where a newer one overwrites it, while messages given to Add wait
 * for their turn.
 */
#include "shell/notice_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "fake/call_log.h"
#include "fake/fake_notices.h"
#include "size_no_memory_holds.h"

namespace nubric {
namespace {

// One box at a time, each step with the notices it posts or ends.
TEST(NoticeQueue, OneBoxAtATime) {
  CallLog log;
  FakeNotices notices(log);
  NoticeQueue queue(notices);
  queue.SetKeyMapMessage(Text("map 1"));
  EXPECT_EQ(log.Log(), "") << "nothing before the program is up";
  queue.Start();
  EXPECT_EQ(log.Log(), "notice map 1");

  // The steps run in order on one queue, each from the state the last one left. "map 2" is never
  // posted, since "map 3" takes its place before Closed().
  const struct {
    const char* what;
    std::function<void()> step;
    const char* log;
  } steps[] = {
      {"the buttons' message waits behind the key map's box", [&] { queue.Add(Text("buttons")); },
       ""},
      {"a newer key map message ends the box of the older",
       [&] { queue.SetKeyMapMessage(Text("map 2")); }, "endnotice"},
      {"and replaces it while that box goes", [&] { queue.SetKeyMapMessage(Text("map 3")); },
       "endnotice"},
      {"the newest key map message first", [&] { queue.Closed(); }, "notice map 3"},
      {"a file without problems ends its box", [&] { queue.SetKeyMapMessage(Text()); },
       "endnotice"},
      {"then the buttons' turn", [&] { queue.Closed(); }, "notice buttons"},
      {"a key map message waits behind another box", [&] { queue.SetKeyMapMessage(Text("map 4")); },
       ""},
      {"and comes once it has gone", [&] { queue.Closed(); }, "notice map 4"},
      {"nothing more", [&] { queue.Closed(); }, ""},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    log.calls.clear();
    s.step();
    EXPECT_EQ(log.Log(), s.log);
  }
}

TEST(NoticeQueue, AMessageThatDidNotFitInMemoryIsLeftOut) {
  CallLog log;
  FakeNotices notices(log);
  NoticeQueue queue(notices);
  queue.Start();
  Text failed("the start of it");
  failed.Append(std::string_view(failed.CStr(), SizeNoMemoryHolds()));
  ASSERT_TRUE(failed.Failed());
  queue.SetKeyMapMessage(std::move(failed));
  queue.Add(Text("buttons"));
  // The failed message takes no turn, so Add posts at once without a Closed() first.
  EXPECT_EQ(log.Log(), "notice buttons");
}

// The key map's last message is kept for the icon's menu, whether its box was shown, is open or
// was replaced; a check without problems forgets it.
TEST(NoticeQueue, TheKeyMapsLastMessageCanBeShownAgain) {
  CallLog log;
  FakeNotices notices(log);
  NoticeQueue queue(notices);
  queue.Start();
  EXPECT_FALSE(queue.KeyMapProblems());
  queue.SetKeyMapMessage(Text("map 1"));
  queue.ShowKeyMapAgain();
  EXPECT_EQ(log.Log(), "notice map 1") << "not again while its box is open";
  queue.Closed();
  queue.Add(Text("buttons"));
  // The buttons' box is open, so this request waits, and the Closed() below posts it.
  queue.ShowKeyMapAgain();
  queue.Closed();
  EXPECT_EQ(log.Log(), "notice map 1, notice buttons, notice map 1");
  EXPECT_TRUE(queue.KeyMapProblems());
  // With the last box gone, the empty message has none to end and adds nothing to the log.
  queue.Closed();
  queue.SetKeyMapMessage(Text());
  EXPECT_FALSE(queue.KeyMapProblems());
  queue.ShowKeyMapAgain();
  EXPECT_EQ(log.Log(), "notice map 1, notice buttons, notice map 1");
}

}  // namespace
}  // namespace nubric
