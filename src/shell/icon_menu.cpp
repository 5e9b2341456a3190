#include "shell/icon_menu.h"

#include "platform/window_facts.h"
#include "shell/program.h"

namespace nubric {

IconMenu MakeIconMenu(const Texts& texts, bool remapped, bool keyMapProblems) {
  IconMenu menu{};
  for (const MenuChoice choice :
       {MenuChoice::Remapping, MenuChoice::KeyMap, MenuChoice::KeySettings, MenuChoice::Problems,
        MenuChoice::About, MenuChoice::Exit}) {
    if (choice == MenuChoice::Problems && !keyMapProblems) continue;
    const auto index = static_cast<std::size_t>(choice);
    menu.items[menu.count] = {texts.menu[index], choice == MenuChoice::Remapping && remapped};
    menu.choices[menu.count] = choice;
    ++menu.count;
  }
  return menu;
}

Text IconTooltip(const Texts& texts, RemapMode mode, bool remapped) {
  Text tip(kApplicationTitle);
  tip.Append(texts.stateBefore);
  tip.Append(remapped ? window_facts::kToggleOn : window_facts::kToggleOff);
  tip.Append(texts.stateAfter);
  tip.Append(texts.modes[static_cast<std::size_t>(mode)]);
  return tip;
}

}  // namespace nubric
