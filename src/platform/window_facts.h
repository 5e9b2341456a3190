// The facts of the program's windows, in one place for the Win32 windows, the fakes, the
// logic and the end-to-end tests (tests/e2e/window_facts.py reads this file: keep one
// "inline constexpr" per fact, and one field per line in the tables). Texts are UTF-8;
// colours are Windows colour references, 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace nubric::window_facts {

enum class Background : std::uint8_t { ButtonFace, Black };

struct WindowFacts {
  const char* className;
  const char* text;
  std::int32_t clientWidth;
  std::int32_t clientHeight;
  Background background;
};

// The panel that fills a banner, with one line of text centred in its own font.
struct PanelFacts {
  const char* caption;
  std::uint32_t colour;
  std::int32_t fontHeight;  // negative: the height of the characters in pixels
  std::uint32_t fontColour;
};

inline constexpr const char* kApplicationClass = "TApplication";
inline constexpr const char* kPanelClass = "TPanel";
inline constexpr const char* kPanelFontFace = "ＭＳ Ｐゴシック";

// The main window: a tool window the system places, shrunk and moved out of sight before it is
// first displayed.
inline constexpr WindowFacts kMainWindow{
    .className = "TForm1",
    .text = "NUBRIC Ver1.00",
    .clientWidth = 193,
    .clientHeight = 98,
    .background = Background::ButtonFace,
};
inline constexpr std::int32_t kMainWindowHiddenClientSize = 10;
inline constexpr std::int32_t kMainWindowHiddenTop = -10000;

// The ON/OFF banner, centred on the screen.
inline constexpr const char* kToggleOn = "ON";
inline constexpr const char* kToggleOff = "OFF";
inline constexpr WindowFacts kToggleBanner{
    .className = "Tfrm_msg",
    .text = "",
    .clientWidth = 149,
    .clientHeight = 48,
    .background = Background::Black,
};
inline constexpr PanelFacts kToggleBannerPanel{
    .caption = kToggleOn,
    .colour = 0x0000FFFF,
    .fontHeight = -33,
    .fontColour = 0x000000FF,
};

// The memory banner, at the top right of the screen while the trim fills its block.
inline constexpr WindowFacts kMemoryBanner{
    .className = "Tfrm_msg2",
    .text = "NUBRIC",
    .clientWidth = 115,
    .clientHeight = 23,
    .background = Background::ButtonFace,
};
inline constexpr PanelFacts kMemoryBannerPanel{
    .caption = "メモリー整理中",
    .colour = 0x0080FFFF,
    .fontHeight = -12,
    .fontColour = 0x00008000,
};
inline constexpr std::int32_t kMemoryBannerMargin = 10;

}  // namespace nubric::window_facts
