#include <cstdint>

#include "shell/main_window.h"
#include "remap/hot_key_set.h"
#include "shell/main_unit.h"
#include "keystring/send_key_string.h"

namespace nubric {
namespace {

constexpr std::int32_t kGestureWindowMs = 500;
constexpr std::uint32_t kToggleGuardMs = 2000;
constexpr std::uint32_t kRepeatFilterMs = 150;
constexpr std::uint32_t kBannerMs = 1000;
constexpr int kMuteDownPresses = 5;

// Tick differences wrap with the 49.7-day counter; unsigned subtraction gives the elapsed
// time across the wrap.
std::uint32_t TicksSince(std::uint32_t earlier) { return Os().GetTickCount() - earlier; }

bool IsHotKey(const TMessage& message, std::uint16_t id) {
  return message.WParam == std::uint32_t{id};
}

// The distance is read signed and taken both ways: while no mute press has been sent yet
// (the tick 0), a counter just short of its wrap counts as within the window too.
bool WithinGestureWindow() {
  const auto d = static_cast<std::int32_t>(TicksSince(LastMuteTick));
  return d > -kGestureWindowMs && d < kGestureWindowMs;
}

void ToggleRemapping() {
  LastToggleTick = Os().GetTickCount();
  // The banner's caption is the only record of the state.
  if (Os().PanelCaption(FormId::frm_msg) == "OFF") {
    Os().SetPanelCaption(FormId::frm_msg, "ON");
    SetHotKeys(11);
  } else {
    Os().SetPanelCaption(FormId::frm_msg, "OFF");
    SetHotKeys(12);
  }
  Os().SetLeft(FormId::frm_msg, Os().ScreenWidth() / 2 - Os().Width(FormId::frm_msg) / 2);
  Os().SetTop(FormId::frm_msg, Os().ScreenHeight() / 2 - Os().Height(FormId::frm_msg) / 2);
  Os().ShowForm(FormId::frm_msg);
  // The thread sleeps next, so no WM_PAINT would be handled while the banner is up.
  Os().PaintPanelNow(FormId::frm_msg);
  Os().SetTopmostNoActivate(FormId::frm_msg);
  Os().Sleep(kBannerMs);
  Os().HideForm(FormId::frm_msg);
}

void SendMuteKeys(const char* keys, int times) {
  for (int i = 0; i < times; ++i) SendKeyString(keys);
  LastMuteTick = Os().GetTickCount();
}

}  // namespace

// A range error of the sender leaves here on purpose: the form layer reports it like any
// error of a message handler, and the message loop goes on.
void TForm1::WMHotKey(TMessage& message) {
  if (IsHotKey(message, HotKeyId4) && WithinGestureWindow() &&
      TicksSince(LastToggleTick) > kToggleGuardMs) {
    ToggleRemapping();
    return;
  }

  const std::uint32_t now = Os().GetTickCount();
  if (now - LastHotKeyTick < kRepeatFilterMs) return;
  LastHotKeyTick = now;

  if (IsHotKey(message, HotKeyId1)) SendKeyString("{DOWN}");
  if (IsHotKey(message, HotKeyId2)) SendKeyString("{UP}");
  switch (RemapMode) {
    case 0:
      if (IsHotKey(message, HotKeyId3)) SendMuteKeys("{DOWN}", kMuteDownPresses);
      if (IsHotKey(message, HotKeyId4)) SendKeyString("{BS}");
      break;
    case 1:
      if (IsHotKey(message, HotKeyId3)) SendMuteKeys("+{RIGHT}", 1);
      if (IsHotKey(message, HotKeyId4)) SendKeyString("^c");
      break;
    case 2:
      if (IsHotKey(message, HotKeyId3)) SendMuteKeys("+{RIGHT}", 1);
      if (IsHotKey(message, HotKeyId4)) SendKeyString("{CTRL}");
      break;
    default: break;
  }
}

}  // namespace nubric
