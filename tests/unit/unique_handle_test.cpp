/*
 * Checks who closes an owned value, and when, by giving UniqueAny closers that append to the
 * shared vector `closed` instead of freeing anything. The fixture empties the vector before each
 * test. Inner scopes end the owners' lives before the final comparison, so closes made by
 * destructors are counted too.
 */
#include "win32/unique_handle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace nubric::win32 {
namespace {

std::vector<int> closed;

struct RecordClose {
  void operator()(int value) const { closed.push_back(value); }
};
using Owned = UniqueAny<int, RecordClose>;

struct Pair {
  int window = 0;
  int id = 0;
  friend bool operator==(const Pair&, const Pair&) = default;
};
struct RecordPairClose {
  void operator()(Pair value) const { closed.push_back(value.window * 100 + value.id); }
};

class UniqueAnyTest : public ::testing::Test {
 protected:
  void SetUp() override { closed.clear(); }
};

TEST_F(UniqueAnyTest, ClosesEachValueExactlyOnceAcrossMoves) {
  {
    Owned a(7);
    Owned b(std::move(a));
    Owned c;
    c = std::move(b);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(c.Get(), 7);
    EXPECT_TRUE(closed.empty());
  }
  EXPECT_EQ(closed, std::vector<int>{7});
}

TEST_F(UniqueAnyTest, AssignmentAndResetCloseWhatWasHeld) {
  Owned target(1);
  Owned source(2);
  target = std::move(source);
  EXPECT_EQ(closed, std::vector<int>{1});
  target.Reset(3);
  EXPECT_EQ(closed, (std::vector<int>{1, 2}));
  target.Reset();
  EXPECT_EQ(closed, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(target);
}

TEST_F(UniqueAnyTest, ReleasedNoneAndSelfMovedValuesAreNotClosed) {
  {
    Owned released(4);
    EXPECT_EQ(released.Release(), 4);
    Owned none;
    Owned self(5);
    Owned& alias = self;
    // Both sides are the same object; closing the held value before taking the new one would lose
    // the 5.
    self = std::move(alias);
    EXPECT_EQ(self.Get(), 5);
  }
  EXPECT_EQ(closed, std::vector<int>{5});
}

TEST_F(UniqueAnyTest, AggregateValueWithZeroMembersMeansNone) {
  {
    UniqueAny<Pair, RecordPairClose> timer(Pair{3, 1});
    // A default Pair is {0, 0} and is not closed, so only 3 * 100 + 1 = 301 is recorded.
    UniqueAny<Pair, RecordPairClose> none;
    EXPECT_TRUE(timer);
    EXPECT_FALSE(none);
  }
  EXPECT_EQ(closed, std::vector<int>{301});
}

}  // namespace
}  // namespace nubric::win32
