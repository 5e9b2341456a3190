// The program's timers, all on the hidden main window: each fires on the GUI thread through the
// message loop, to a handler of its own (MainWindowHandlers).
#pragma once

#include <cstddef>
#include <cstdint>

namespace nubric {

enum class TimerId : std::uint8_t {
  Trim,         // the memory trim (OnTrimTimer)
  HotKeyRetry,  // tries again the buttons another program holds (OnRetryTimer)
  KeyMap,       // the key map's next read (OnKeyMapTimer)
};
inline constexpr std::size_t kTimerCount = 3;

class Timers {
 public:
  // From now on the timer fires every periodMs; one that runs starts its period again. A fire
  // that comes while its own handler still runs (one that lets a modal loop run) is dropped.
  virtual void StartTimer(TimerId timer, std::uint32_t periodMs) = 0;
  // No fire of it comes any more, not even one already due; a stopped one stays as it is.
  virtual void StopTimer(TimerId timer) = 0;

 protected:
  ~Timers() = default;
};

}  // namespace nubric
