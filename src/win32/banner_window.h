// The window of a banner (class Tfrm_msg, the ON/OFF banner; Tfrm_msg2, the memory banner):
// borderless, topmost, never active, filled by its panel.
#pragma once

#include <windows.h>

#include "platform/banner.h"
#include "platform/window_facts.h"
#include "win32/owned_window.h"
#include "win32/panel.h"

namespace nubric::win32 {

class BannerWindow final : public Banner, public OwnedWindow {
 public:
  BannerWindow(TaskbarEntry& owner, const window_facts::WindowFacts& facts,
               const window_facts::PanelFacts& panel);

  void Create(ATOM windowClass, ATOM panelClass);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The panel goes before the window it lives on.
  void Destroy();

  // --- Banner ---
  void SetCaption(const char* utf8) override { panel_.SetCaption(utf8); }
  void ShowAt(std::int32_t left, std::int32_t top) override;
  void Hide() override { OwnedWindow::Hide(); }

 private:
  const window_facts::WindowFacts& facts_;
  const window_facts::PanelFacts& panelFacts_;
  Panel panel_;
};

}  // namespace nubric::win32
