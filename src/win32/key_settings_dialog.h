// The key settings window: a dialog from the resource template NUBRIC_SETTINGS_DIALOG that shows
// the model (settings/key_settings.h) and hands each message to a short OnXxx handler. One at a
// time: it is modeless, so that the buttons work while it is open, and the message loop gives
// it its keyboard navigation (IsDialogMessage).
#pragma once

#include <windows.h>

#include <optional>

#include "settings/key_settings.h"
#include "shell/key_settings_window.h"

namespace nubric::win32 {

class KeySettingsDialog final : public KeySettingsWindow {
 public:
  KeySettingsDialog(HINSTANCE instance, const settings::SettingsPlatform& platform)
      : instance_(instance), platform_(platform) {}
  KeySettingsDialog(const KeySettingsDialog&) = delete;
  KeySettingsDialog& operator=(const KeySettingsDialog&) = delete;
  ~KeySettingsDialog() { Close(); }

  void Open(RemapMode mode, const Texts& texts) override;
  void Close();
  // The dialog while it is open, else nullptr.
  HWND Handle() const { return dialog_; }

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void OnInit(HWND dialog);
  void OnCommand(int id, int code);
  void OnSectionChosen();
  void OnProgramsDropDown();
  void OnAdd();
  void OnRemove();
  void OnKeysChosen(Button button);
  void OnOwnKeysEdited(Button button);
  void OnSave();
  void OnClose();
  void ShowSections();
  void ShowButtons();
  void ShowButton(Button button);
  HWND Item(int id) const { return ::GetDlgItem(dialog_, id); }

  HINSTANCE instance_;
  settings::SettingsPlatform platform_;
  const Texts* texts_ = nullptr;
  std::optional<settings::KeySettings> model_;
  HWND dialog_ = nullptr;
  // Set while the window fills its own controls: their notifications are not the user's.
  bool showing_ = false;
  // A button's list is open: the arrows pass over its items, and the item it closes on is the
  // choice (own keys start from what the choice before it sends).
  bool listOpen_ = false;
};

}  // namespace nubric::win32
