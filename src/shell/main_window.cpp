#include "shell/main_window.h"

#include "remap/hot_key_set.h"
#include "shell/main_unit.h"
#include "shell/options.h"

namespace nubric {

TForm1* Form1 = nullptr;

void TForm1::FormClose() { SetHotKeys(2); }

// Runs before Form1 is first displayed, so the window is never seen where it was placed.
void TForm1::FormShow() {
  LastToggleTick = 0;
  RemapMode = 0;
  ScanOptions1();
  ScanOptions2();
  SetHotKeys(1);
  Os().SetClientWidth(FormId::Form1, 10);
  Os().SetClientHeight(FormId::Form1, 10);
  Os().SetTop(FormId::Form1, -10000);
}

void TForm1::FormKeyDown(std::uint16_t& /*key*/, TShiftState /*shift*/) {}

bool TForm1::Dispatch(TMessage& message) {
  if (message.Msg != WM_HOTKEY_MSG) return false;
  WMHotKey(message);
  return true;
}

}  // namespace nubric
