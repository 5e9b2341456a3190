// TForm1: the hidden main window's handlers. The form layer below the seam owns the window
// and calls these through FormEvents.
#pragma once

#include <cstdint>

#include "platform/seam.h"

namespace nubric {

class TForm1 : public FormEvents {
 public:
  void FormClose();
  void FormShow();
  void FormKeyDown(std::uint16_t& key, TShiftState shift);
  void FormActivate();
  void Timer1Timer();
  void WMHotKey(TMessage& message);

  void OnShow() override { FormShow(); }
  void OnActivate() override { FormActivate(); }
  void OnClose() override { FormClose(); }
  void OnKeyDown(std::uint16_t& key, TShiftState shift) override { FormKeyDown(key, shift); }
  void OnTimer1() override { Timer1Timer(); }
  bool Dispatch(TMessage& message) override;
};

extern TForm1* Form1;

}  // namespace nubric
