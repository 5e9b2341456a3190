// A recording fake of the notification area: "icon on|off TOOLTIP" (the tooltip's lines joined
// by " / "), "removeicon", and "menu ITEMS" for each menu, the checked items marked "[x]". The
// menu's answer is the test's choice.
#pragma once

#include <string>

#include "fake/call_log.h"
#include "shell/notification_area.h"

namespace nubric {

class FakeNotificationArea final : public NotificationArea {
 public:
  explicit FakeNotificationArea(CallLog& log) : log_(log) {}

  bool takesIcons = true;  // false: there is no notification area
  int choice = -1;         // the index ChooseFromMenu answers
  std::string lastMenu;    // the items of the menu shown last, as logged

  bool ShowIcon(IconLook look, const char* tooltip) override {
    std::string tip(tooltip);
    for (std::size_t at = tip.find('\n'); at != std::string::npos; at = tip.find('\n', at)) {
      tip.replace(at, 1, " / ");
    }
    log_.Record(std::string("icon ") + (look == IconLook::On ? "on " : "off ") + tip);
    return takesIcons;
  }
  void RemoveIcon() override { log_.Record("removeicon"); }
  int ChooseFromMenu(const MenuItem* items, std::size_t count) override {
    lastMenu.clear();
    for (std::size_t i = 0; i < count; ++i) {
      lastMenu += std::string(i == 0 ? "" : ", ") + (items[i].checked ? "[x]" : "") + items[i].text;
    }
    log_.Record("menu " + lastMenu);
    return choice;
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
