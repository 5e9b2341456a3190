// The stored settings of the three forms: what the form layer creates each window from.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/seam.h"
#include "win32/panel.h"

namespace nubric::win32 {

enum class FormBackground : std::uint8_t { ButtonFace, Black };

struct FormSettings {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;
  DWORD exStyle;
  int clientWidth;
  int clientHeight;
  bool systemChoosesPlace;  // CW_USEDEFAULT; otherwise created at 0, 0
  bool centredAtFirstShow;
  bool keyPreview;      // key-down messages go to OnKeyDown first
  UINT timer1Interval;  // 0: the form has no Timer1
  FormBackground background;
  std::optional<PanelSettings> panel;
};

const FormSettings& SettingsOf(FormId form);

}  // namespace nubric::win32
