// The main window on the recording fakes, for tests of what a press sends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform_fakes.h"
#include "shell/main_window.h"

namespace nubric {

struct MainWindowOnFake {
  // The keys a press of the button sends, 10 s after the last press and the clock, well clear of
  // the repeat filter and the gesture.
  std::string Press(Button button) {
    fake.clock.tick = std::max(fake.clock.tick, lastStamp_) + 10000;
    lastStamp_ = fake.clock.tick;
    fake.keyboard.ClearLog();
    window.OnHotKey(fake.hotKeys.IdOf(button), lastStamp_);
    return fake.keyboard.Keys();
  }
  // The keys a press of the button sends now, without time passing for the main window's timers:
  // stamped at the clock, or just clear of the repeat filter when the last press was less than
  // its length ago. A look between the steps a test logs: the log stays as it was.
  std::string PressNow(Button button) {
    const std::size_t logged = fake.log.calls.size();
    lastStamp_ = std::max(fake.clock.tick, lastStamp_ + 150);
    window.OnHotKey(fake.hotKeys.IdOf(button), lastStamp_);
    std::string keys;
    for (std::size_t i = logged; i < fake.log.calls.size(); ++i) {
      keys += (keys.empty() ? "" : ", ") + fake.log.calls[i];
    }
    fake.log.calls.resize(logged);
    return keys;
  }

  // Time passes: the key map timer runs out whenever it is due.
  void Advance(std::uint32_t milliseconds) {
    const std::uint32_t end = fake.clock.tick + milliseconds;
    for (auto due = fake.timers.Due(TimerId::KeyMap); due && *due <= end;
         due = fake.timers.Due(TimerId::KeyMap)) {
      fake.clock.tick = std::max(fake.clock.tick, *due);
      fake.timers.Fired(TimerId::KeyMap);
      window.OnKeyMapTimer();
    }
    fake.clock.tick = end;
  }

  PlatformFakes fake;
  MainWindow window{fake.Bundle()};

 private:
  std::uint32_t lastStamp_ = 0;
};

}  // namespace nubric
