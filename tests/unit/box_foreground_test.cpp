// Where the keyboard goes once a message box has gone: the last window of another program that
// the system said had the foreground, else the one in front at the box's opening, else (those
// gone or hidden) the frontmost ordinary window of another program; nowhere when the user has
// gone elsewhere or the box went without them.
#include "shell/box_foreground.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fake/fake_desktop.h"

namespace nubric {
namespace {

using Windows = std::vector<std::uintptr_t>;

// Ours: the box, the taskbar entry's window (which the system activates as the box goes), the
// main window (always on top, out of sight). The others': the key sink and the reader, ordinary
// windows; the taskbar, always on top; a tool window of another program that is not shown.
constexpr std::uintptr_t kBox = 0x10, kEntry = 0x20, kMainWindow = 0x30;
constexpr std::uintptr_t kSink = 0x100, kReader = 0x200, kTaskbar = 0x300, kHiddenTool = 0x400;
constexpr std::uintptr_t kNone = 0;

struct Desk {
  Desk() {
    desktop.kinds = {{kBox, WindowKind::Ours},         {kEntry, WindowKind::Ours},
                     {kMainWindow, WindowKind::Ours},  {kSink, WindowKind::Shown},
                     {kReader, WindowKind::Shown},     {kTaskbar, WindowKind::OnTop},
                     {kHiddenTool, WindowKind::Hidden}};
    desktop.order = {kMainWindow, kBox, kEntry, kSink, kReader, kTaskbar};
  }
  // The system reports the windows that had the foreground, in order.
  void Seen(const Windows& windows) {
    for (const std::uintptr_t window : windows) way.ForegroundSeen(window);
  }
  // A box opens while `front` is the foreground window; returns what the box keeps.
  std::uintptr_t Open(std::uintptr_t front) {
    desktop.foreground = front;
    return way.WindowInFront();
  }
  // The user closes the box: the system activates the taskbar entry's window in its place.
  void CloseWithUser(std::uintptr_t atOpen) {
    desktop.foreground = kEntry;
    way.BoxGone(atOpen);
  }

  FakeDesktop desktop;
  BoxForeground way{desktop};
};

Windows Only(std::uintptr_t window) { return window == kNone ? Windows{} : Windows{window}; }

TEST(BoxForeground, TheWayBackLeadsToTheWindowTheSystemSaidElseToTheOneInFrontAtTheOpening) {
  const struct {
    const char* what;
    Windows seen;          // what the system said had the foreground, in order
    std::uintptr_t front;  // the foreground window as the box opened
    Windows order;         // the windows from front to back as the box goes
    std::uintptr_t handedTo;
  } cases[] = {
      {"the last window said, not the one in front at the opening",
       {kSink, kReader},
       kSink,
       {kBox, kEntry, kSink, kReader},
       kReader},
      {"said, though another program's window stands in front of it (older, never raised)",
       {kReader},
       kMainWindow,
       {kMainWindow, kBox, kEntry, kSink, kReader},
       kReader},
      {"the taskbar, clicked on the way, a window of ours and a hidden one said after it",
       {kReader, kTaskbar, kEntry, kHiddenTool},
       kNone,
       {kTaskbar, kBox, kEntry, kSink, kReader},
       kReader},
      {"none said: the one in front at the opening, though another stands in front of it",
       {},
       kReader,
       {kBox, kEntry, kSink, kReader},
       kReader},
      {"an always-on-top window in front at the opening counts", {}, kTaskbar, {}, kTaskbar},
      {"none said, none in front: the frontmost ordinary window of another program",
       {},
       kMainWindow,
       {kTaskbar, kMainWindow, kHiddenTool, kBox, kEntry, kReader, kSink},
       kReader},
      {"nothing of another program's shown among the ordinary windows: nowhere",
       {kTaskbar},
       kNone,
       {kTaskbar, kMainWindow, kBox, kEntry, kHiddenTool},
       kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk desk;
    const std::uintptr_t atOpen = desk.Open(c.front);
    desk.Seen(c.seen);
    desk.desktop.order = c.order;
    desk.CloseWithUser(atOpen);
    EXPECT_EQ(desk.desktop.handedTo, Only(c.handedTo));
  }
}

// As the system activates the frontmost window when the active window closes: the keyboard is
// not left on the program's invisible windows.
TEST(BoxForeground, AWayBackThatIsGoneOrHiddenLeadsToTheFrontmostOrdinaryWindowOfAnotherProgram) {
  const struct {
    const char* what;
    Windows seen;
    std::uintptr_t front;
    std::uintptr_t away;  // the window that closes or hides while the box is up
    bool closes;
    std::uintptr_t handedTo;
  } cases[] = {
      {"the window said closed", {kReader}, kSink, kReader, true, kSink},
      {"the window said hidden or minimized", {kReader}, kSink, kReader, false, kSink},
      {"none said, the one in front at the opening closed", {}, kSink, kSink, true, kReader},
      {"none said, the one in front at the opening hidden", {}, kReader, kReader, false, kSink},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk desk;
    const std::uintptr_t atOpen = desk.Open(c.front);
    desk.Seen(c.seen);
    desk.desktop.order = {kTaskbar, kMainWindow, kBox,
                          kEntry,   c.away,      c.away == kSink ? kReader : kSink};
    if (c.closes) {
      desk.desktop.kinds.erase(c.away);
    } else {
      desk.desktop.kinds[c.away] = WindowKind::Hidden;
    }
    desk.CloseWithUser(atOpen);
    EXPECT_EQ(desk.desktop.handedTo, Only(c.handedTo));
  }
}

// The foreground is handed back only while one of ours has it: the one the system activated in
// the box's place when the user closed it.
TEST(BoxForeground, ABoxThatWentWithoutTheUserLeavesTheForegroundWhereItIs) {
  const struct {
    const char* what;
    std::uintptr_t foreground;  // as the box has gone
  } cases[] = {
      {"the user has gone to another program meanwhile", kSink},
      {"the user has gone to an always-on-top window", kTaskbar},
      {"a program closed the box while the user worked elsewhere: none in front", kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk desk;
    const std::uintptr_t atOpen = desk.Open(kSink);
    desk.Seen({kReader});
    desk.desktop.foreground = c.foreground;
    desk.way.BoxGone(atOpen);
    EXPECT_TRUE(desk.desktop.handedTo.empty());
    EXPECT_EQ(desk.desktop.foreground, c.foreground);
  }
}

// Under Wine without a window manager the activation of the taskbar entry's window may come only
// after the box's call returned (2 s later); until the closing has settled, that activation is
// the box's doing and leads back too, by the way as it is then.
TEST(BoxForeground, TheOwnersLaterActivationTakesTheWayBackAsItIsThen) {
  const struct {
    const char* what;
    bool readerCloses;          // before the owner's activation
    std::uintptr_t foreground;  // when the taskbar entry gets the keyboard
    bool settledFirst;          // the closing settled before that
    bool pending;               // HandBack's answer
    std::uintptr_t handedTo;
  } cases[] = {
      {"the owner activated late", false, kEntry, false, true, kReader},
      {"the window said closed in the meantime", true, kEntry, false, true, kSink},
      {"the user went to the sink in the meantime", false, kSink, false, true, kNone},
      {"the closing settled first: the user's own activation", false, kEntry, true, false, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk desk;
    const std::uintptr_t atOpen = desk.Open(kSink);
    desk.Seen({kReader});
    desk.desktop.order = {kMainWindow, kBox, kEntry, kReader, kSink};
    desk.desktop.foreground = kNone;  // the box has gone, the owner not yet activated
    desk.way.BoxGone(atOpen);
    ASSERT_TRUE(desk.desktop.handedTo.empty());

    if (c.readerCloses) desk.desktop.kinds.erase(kReader);
    if (c.settledFirst) desk.way.Settled();
    desk.desktop.foreground = c.foreground;
    EXPECT_EQ(desk.way.HandBack(), c.pending);
    EXPECT_EQ(desk.desktop.handedTo, Only(c.handedTo));
  }
}

TEST(BoxForeground, WithoutABoxTheOwnersActivationIsNotTheBoxsDoing) {
  Desk desk;
  desk.Seen({kReader});
  desk.desktop.foreground = kEntry;
  EXPECT_FALSE(desk.way.HandBack());
  EXPECT_TRUE(desk.desktop.handedTo.empty());
}

TEST(BoxForeground, OnceSettledTheOwnersActivationGoesOnToTheMainWindow) {
  Desk desk;
  desk.Seen({kReader});
  desk.CloseWithUser(desk.Open(kSink));
  EXPECT_EQ(desk.desktop.handedTo, Windows{kReader});
  desk.way.Settled();
  desk.desktop.foreground = kEntry;  // the user comes to the taskbar entry later
  EXPECT_FALSE(desk.way.HandBack());
  EXPECT_EQ(desk.desktop.handedTo, Windows{kReader});
}

// The way back is the window said last, however long ago and however many boxes have come and
// gone since; a later report replaces it.
TEST(BoxForeground, EachReportTellsAnewWhereTheUserWas) {
  Desk desk;
  desk.Seen({kSink});
  desk.Seen({kReader});  // the user went to the reader and came back
  for (int box = 0; box < 2; ++box) {
    SCOPED_TRACE(box);
    desk.desktop.handedTo.clear();
    desk.CloseWithUser(desk.Open(kMainWindow));
    desk.way.Settled();
    EXPECT_EQ(desk.desktop.handedTo, Windows{kReader});
  }
  desk.Seen({kSink});
  desk.desktop.handedTo.clear();
  desk.CloseWithUser(desk.Open(kReader));
  EXPECT_EQ(desk.desktop.handedTo, Windows{kSink}) << "not the reader in front at the opening";
}

}  // namespace
}  // namespace nubric
