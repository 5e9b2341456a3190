// The window of a banner (Tfrm_msg, the ON/OFF banner; Tfrm_msg2, the memory banner): borderless,
// topmost, never active, filled by its panel.
#pragma once

#include <windows.h>

#include "platform/form_facts.h"
#include "platform/forms.h"
#include "win32/form_window.h"
#include "win32/panel.h"

namespace nubric::win32 {

class BannerWindow final : public FormWindow, public Banner {
 public:
  // centredAtFirstShow: the form layer centres it on the screen when it is first shown.
  BannerWindow(ApplicationWindow& application, const form_facts::FormFacts& facts,
               const form_facts::PanelFacts& panel, bool centredAtFirstShow);

  void Create(ATOM windowClass, ATOM panelClass);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The panel goes before the window it lives on.
  void Destroy();

  // --- Banner ---
  void SetLeft(std::int32_t left) override { FormWindow::SetLeft(left); }
  void SetTop(std::int32_t top) override { FormWindow::SetTop(top); }
  std::int32_t Width() override { return FormWindow::Width(); }
  std::int32_t Height() override { return FormWindow::Height(); }
  void Show() override;
  void Hide() override { FormWindow::Hide(); }
  std::size_t Caption(char* buffer, std::size_t capacity) override {
    return panel_.Caption(buffer, capacity);
  }
  void SetCaption(const char* utf8) override { panel_.SetCaption(utf8); }
  void PaintNow() override { panel_.PaintNow(); }
  void MakeTopmost() override { FormWindow::MakeTopmost(); }

 private:
  const form_facts::PanelFacts& panelFacts_;
  bool centredAtFirstShow_;
  Panel panel_;
};

}  // namespace nubric::win32
