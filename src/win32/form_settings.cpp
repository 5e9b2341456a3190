#include "win32/form_settings.h"

namespace nubric::win32 {
namespace {

// A caption with a system menu, nothing else: no minimize, maximize or help button, and a
// thin tool-window frame that cannot be sized.
constexpr DWORD kToolWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
constexpr DWORD kBannerStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// A banner never takes the keyboard from the application the user is typing in.
constexpr DWORD kBannerExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;

constexpr COLORREF kYellow = 0x0000FFFF;
constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kPaleYellow = 8454143;  // 0x0080FFFF
constexpr COLORREF kGreen = 0x00008000;

const FormSettings kForm1{
    .className = L"TForm1",
    .text = L"NUBRIC Ver1.00",
    .style = kToolWindowStyle,
    .exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
    .clientWidth = 193,
    .clientHeight = 98,
    .systemChoosesPlace = true,
    .centredAtFirstShow = false,
    .keyPreview = true,
    .timer1Interval = 30000,
    .background = FormBackground::ButtonFace,
    .panel = std::nullopt,
};

const FormSettings kFrmMsg{
    .className = L"Tfrm_msg",
    .text = L"",
    .style = kBannerStyle,
    .exStyle = kBannerExStyle,
    .clientWidth = 149,
    .clientHeight = 48,
    .systemChoosesPlace = false,
    .centredAtFirstShow = true,
    .keyPreview = false,
    .timer1Interval = 0,
    .background = FormBackground::Black,
    .panel = PanelSettings{L"ON", kYellow, kRed, -33},
};

const FormSettings kFrmMsg2{
    .className = L"Tfrm_msg2",
    .text = L"NUBRIC",
    .style = kBannerStyle,
    .exStyle = kBannerExStyle,
    .clientWidth = 115,
    .clientHeight = 23,
    .systemChoosesPlace = false,
    .centredAtFirstShow = false,
    .keyPreview = false,
    .timer1Interval = 0,
    .background = FormBackground::ButtonFace,
    .panel = PanelSettings{L"メモリー整理中", kPaleYellow, kGreen, -12},
};

}  // namespace

const FormSettings& SettingsOf(FormId form) {
  switch (form) {
    case FormId::Form1: return kForm1;
    case FormId::frm_msg: return kFrmMsg;
    case FormId::frm_msg2: return kFrmMsg2;
  }
  return kForm1;
}

}  // namespace nubric::win32
