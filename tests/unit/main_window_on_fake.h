// The main window on a recording fake of the platform, for tests of what a press sends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "fake/fake_platform.h"
#include "shell/main_window.h"

namespace nubric {

struct MainWindowOnFake {
  // The keys a press of the button sends, well clear of the repeat filter and the gesture.
  std::string Press(Button button) {
    fake.ClearLog();
    fake.tick += 10000;
    window.OnHotKey(ButtonSet(button), fake.tick);
    return fake.Keys();
  }

  // Time passes: the key map timer runs out whenever it is due.
  void Advance(std::uint32_t milliseconds) {
    const std::uint32_t end = fake.tick + milliseconds;
    while (fake.keyMapTimerDue && *fake.keyMapTimerDue <= end) {
      fake.tick = std::max(fake.tick, *fake.keyMapTimerDue);
      fake.keyMapTimerDue.reset();
      window.OnKeyMapTimer();
    }
    fake.tick = end;
  }

  FakePlatform fake;
  MainWindow window{fake.Bundle()};
};

}  // namespace nubric
