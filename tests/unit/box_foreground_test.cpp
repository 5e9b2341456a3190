// Where the keyboard goes once a message box has gone: the window the user left to come to the
// program, else the one in front at the box's opening; nowhere when the user has gone elsewhere,
// the box went without them, or that window is gone or hidden.
#include "shell/box_foreground.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nubric {
namespace {

// The desktop's windows: what each is, their order from front to back, the foreground, and the
// foreground changes asked for.
class FakeDesktop final : public Desktop {
 public:
  std::uintptr_t Foreground() override { return foreground; }
  std::uintptr_t Frontmost() override { return order.empty() ? 0 : order.front(); }
  std::uintptr_t Behind(std::uintptr_t window) override {
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      if (order[i] == window) return order[i + 1];
    }
    return 0;
  }
  WindowKind KindOf(std::uintptr_t window) override {
    const auto found = kinds.find(window);
    return found == kinds.end() ? WindowKind::Gone : found->second;
  }
  void SetForeground(std::uintptr_t window) override {
    handedTo.push_back(window);
    foreground = window;
  }

  std::map<std::uintptr_t, WindowKind> kinds;
  std::vector<std::uintptr_t> order;
  std::uintptr_t foreground = 0;
  std::vector<std::uintptr_t> handedTo;
};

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
  }
  // The user comes to the program: the window in `order` that the system activates is ours.
  void Activate(std::vector<std::uintptr_t> order) {
    desktop.order = std::move(order);
    desktop.foreground = kBox;
    way.ProgramActivated();
  }
  // A box opens while `front` is the foreground window; returns what the box keeps.
  std::uintptr_t Open(std::uintptr_t front) {
    desktop.foreground = front;
    return way.WindowInFront();
  }

  FakeDesktop desktop;
  BoxForeground way{desktop};
};

TEST(BoxForeground, TheWayBackLeadsToTheWindowTheUserLeftElseToTheOneInFrontAtTheOpening) {
  const struct {
    const char* what;
    bool activated;                     // the program was activated from another program
    std::vector<std::uintptr_t> order;  // the windows from front to back at that activation
    std::uintptr_t front;               // the foreground window as the box opened
    std::uintptr_t handedTo;            // where the foreground goes once the box has gone
  } cases[] = {
      {"the window left on activation, not the one in front at the opening",
       true,
       {kBox, kEntry, kReader, kSink},
       kSink,
       kReader},
      {"the window left, the box having opened while one of ours was in front",
       true,
       {kMainWindow, kBox, kEntry, kSink},
       kMainWindow,
       kSink},
      {"the taskbar, clicked on the way, and hidden windows are passed over",
       true,
       {kTaskbar, kMainWindow, kHiddenTool, kBox, kEntry, kReader, kSink},
       kSink,
       kReader},
      {"none left (only ours and the taskbar): the window in front at the opening",
       true,
       {kTaskbar, kBox, kEntry},
       kSink,
       kSink},
      {"never activated from another program: the window in front at the opening",
       false,
       {},
       kReader,
       kReader},
      {"an always-on-top window in front at the opening counts", false, {}, kTaskbar, kTaskbar},
      {"none known at all: nowhere", false, {}, kMainWindow, kNone},
      {"none in front at the opening, none left: nowhere", true, {kBox, kEntry}, kNone, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk desk;
    const std::uintptr_t atOpen = desk.Open(c.front);
    if (c.activated) desk.Activate(c.order);
    desk.desktop.foreground = kEntry;  // the box went with the user: the system activated ours
    desk.way.BoxGone(atOpen);
    EXPECT_EQ(desk.desktop.handedTo, c.handedTo == kNone ? std::vector<std::uintptr_t>{}
                                                         : std::vector<std::uintptr_t>{c.handedTo});
  }
}

TEST(BoxForeground, NothingIsHandedBackToAWindowThatIsGoneOrHiddenNorToAnotherInstead) {
  const struct {
    const char* what;
    bool present;
    WindowKind kind;
  } cases[] = {
      {"closed", false, WindowKind::Gone},
      {"hidden or minimized", true, WindowKind::Hidden},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk desk;
    const std::uintptr_t atOpen = desk.Open(kSink);
    desk.Activate({kBox, kEntry, kReader, kSink});
    if (c.present) {
      desk.desktop.kinds[kReader] = c.kind;
    } else {
      desk.desktop.kinds.erase(kReader);
    }
    desk.desktop.foreground = kEntry;
    desk.way.BoxGone(atOpen);
    EXPECT_TRUE(desk.desktop.handedTo.empty()) << "not to the sink in the reader's place either";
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
    desk.Activate({kBox, kEntry, kReader, kSink});
    desk.desktop.foreground = c.foreground;
    desk.way.BoxGone(atOpen);
    EXPECT_TRUE(desk.desktop.handedTo.empty());
    EXPECT_EQ(desk.desktop.foreground, c.foreground);
  }
}

// Under Wine without a window manager the activation of the taskbar entry's window may come only
// after the box's call returned; until the closing has settled, that activation is the box's
// doing and leads back too.
TEST(BoxForeground, TheOwnersLaterActivationLeadsBackUntilTheClosingHasSettled) {
  Desk desk;
  const std::uintptr_t atOpen = desk.Open(kSink);
  desk.Activate({kBox, kEntry, kReader, kSink});
  desk.desktop.foreground = kNone;  // the box has gone, the owner not yet activated
  desk.way.BoxGone(atOpen);
  EXPECT_TRUE(desk.desktop.handedTo.empty());

  desk.desktop.foreground = kEntry;
  EXPECT_TRUE(desk.way.HandBack());
  EXPECT_EQ(desk.desktop.handedTo, std::vector<std::uintptr_t>{kReader});

  desk.way.Settled();
  desk.desktop.foreground = kEntry;  // the user comes to the taskbar entry later
  EXPECT_FALSE(desk.way.HandBack()) << "the activation goes on to the main window";
  EXPECT_EQ(desk.desktop.handedTo, std::vector<std::uintptr_t>{kReader});
}

TEST(BoxForeground, WithoutABoxTheOwnersActivationIsNotTheBoxsDoing) {
  Desk desk;
  desk.Activate({kBox, kEntry, kReader, kSink});
  desk.desktop.foreground = kEntry;
  EXPECT_FALSE(desk.way.HandBack());
  EXPECT_TRUE(desk.desktop.handedTo.empty());
}

// The window left is the one of the latest activation, however long ago it came and however
// many boxes have come and gone since.
TEST(BoxForeground, EachActivationTellsAnewWhereTheUserCameFrom) {
  Desk desk;
  desk.Activate({kBox, kEntry, kSink, kReader});
  desk.Activate({kBox, kEntry, kReader, kSink});  // the user went to the reader and came back
  for (int box = 0; box < 2; ++box) {
    SCOPED_TRACE(box);
    desk.desktop.handedTo.clear();
    const std::uintptr_t atOpen = desk.Open(kMainWindow);
    desk.desktop.foreground = kEntry;
    desk.way.BoxGone(atOpen);
    desk.way.Settled();
    EXPECT_EQ(desk.desktop.handedTo, std::vector<std::uintptr_t>{kReader});
  }
  // The user minimized the other windows and came through the taskbar; the reader shows itself
  // again (without the activation) while the next box is open.
  desk.desktop.kinds[kReader] = desk.desktop.kinds[kSink] = WindowKind::Hidden;
  desk.Activate({kTaskbar, kBox, kEntry, kReader, kSink});
  desk.desktop.handedTo.clear();
  const std::uintptr_t atOpen = desk.Open(kEntry);
  desk.desktop.kinds[kReader] = WindowKind::Shown;
  desk.desktop.foreground = kEntry;
  desk.way.BoxGone(atOpen);
  EXPECT_TRUE(desk.desktop.handedTo.empty()) << "not the reader of an activation before";
}

}  // namespace
}  // namespace nubric
