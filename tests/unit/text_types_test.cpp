#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "size_no_memory_holds.h"
#include "text/fixed_text.h"
#include "text/growable_buffer.h"
#include "text/text_slice.h"

namespace nubric {
namespace {

TEST(GrowableBuffer, GrowsKeepsItsTextAndEndsItWithZero) {
  Text text;
  EXPECT_EQ(text.View(), "");
  EXPECT_STREQ(text.CStr(), "");
  const std::string longer(1000, 'x');
  EXPECT_TRUE(text.Append("ab"));
  EXPECT_TRUE(text.Append('c'));
  EXPECT_TRUE(text.Append(longer));
  EXPECT_EQ(text.View(), "abc" + longer);
  EXPECT_EQ(text.CStr()[text.Size()], '\0');
  EXPECT_FALSE(text.Failed());

  EXPECT_TRUE(text.Resize(2));
  EXPECT_STREQ(text.CStr(), "ab");
  EXPECT_TRUE(text.Resize(4));
  EXPECT_EQ(text.View(), std::string_view("ab\0\0", 4));

  Text moved(std::move(text));
  EXPECT_EQ(moved.Size(), 4u);
  EXPECT_EQ(text.View(), "");  // a moved-from buffer is empty
  text = std::move(moved);
  EXPECT_EQ(text.Size(), 4u);
}

// A size no memory can hold stands for running out of memory: the text stays as it was, every
// later growth is refused, and Clear makes the buffer usable again.
TEST(GrowableBuffer, RunningOutOfMemoryIsAValue) {
  Text text("kept");
  const std::string_view tooLarge(text.CStr(), SizeNoMemoryHolds());
  EXPECT_FALSE(text.Append(tooLarge));
  EXPECT_TRUE(text.Failed());
  EXPECT_EQ(text.View(), "kept");
  EXPECT_FALSE(text.Append('x'));
  EXPECT_EQ(text.View(), "kept");
  text.Clear();
  EXPECT_FALSE(text.Failed());
  EXPECT_TRUE(text.Append('x'));
  EXPECT_EQ(text.View(), "x");

  GrowableBuffer<wchar_t> wide;
  EXPECT_FALSE(wide.Resize(SizeNoMemoryHolds()));
  EXPECT_TRUE(wide.Failed());
  EXPECT_EQ(wide.CStr()[0], L'\0');
}

// The same rule as a buffer that runs out of memory: what does not fit is refused whole, and so
// is everything after it.
TEST(FixedText, KeepsWhatFitsAndRefusesTheRestWhole) {
  FixedText<4> full;
  EXPECT_TRUE(full.Append("ab"));
  EXPECT_TRUE(full.Append('c'));
  EXPECT_TRUE(full.Append("d"));
  EXPECT_TRUE(full.Append(""));
  EXPECT_EQ(full.View(), "abcd");
  EXPECT_STREQ(full.CStr(), "abcd");
  EXPECT_FALSE(full.Failed());
  EXPECT_FALSE(full.Append('e'));
  EXPECT_TRUE(full.Failed());
  EXPECT_EQ(full.View(), "abcd");

  FixedText<4> text;
  EXPECT_TRUE(text.Append("ab"));
  EXPECT_FALSE(text.Append("cde"));
  EXPECT_TRUE(text.Failed());
  EXPECT_FALSE(text.Append('c')) << "refused after a refusal, though it would fit";
  EXPECT_EQ(text.View(), "ab");
  EXPECT_STREQ(text.CStr(), "ab");
}

TEST(TextSlice, ClampsInsteadOfThrowing) {
  const std::string_view text = "abc";
  EXPECT_EQ(Slice(text, 1), "bc");
  EXPECT_EQ(Slice(text, 1, 1), "b");
  EXPECT_EQ(Slice(text, 3), "");
  EXPECT_EQ(Slice(text, 7), "");
  EXPECT_EQ(Slice(text, 2, 9), "c");
  EXPECT_TRUE(StartsWith(text, "ab"));
  EXPECT_TRUE(StartsWith(text, ""));
  EXPECT_FALSE(StartsWith(text, "abcd"));
  EXPECT_FALSE(StartsWith(text, "b"));
}

}  // namespace
}  // namespace nubric
