#include "win32/key_settings_dialog.h"

#include "resources/resource_ids.h"
#include "text/text_slice.h"
#include "win32/text.h"

namespace nubric::win32 {
namespace {

// A context of SetThreadDpiAwarenessContext (Windows 10 1703 and later): the window is drawn for
// the DPI of the monitor it is on, and a dialog from a template is scaled anew when it moves to
// another; the rest of the program stays as its manifest has it.
using SetDpiContext = HANDLE(WINAPI*)(HANDLE context);
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));

// The height, in dialog units, of a list's field and of its items: a finger's, some 26 pixels at
// 100 % (the list's frame comes around the field).
constexpr LONG kFingerHeight = 14;
// The lists given that height. In a table of its own: the array behind a braced list of the loop
// goes into a .data section, which costs the exe 512 bytes of the file.
constexpr int kLists[] = {NUBRIC_SETTINGS_SECTION,  NUBRIC_SETTINGS_PROGRAM,
                          NUBRIC_SETTINGS_KEYS,     NUBRIC_SETTINGS_KEYS + 1,
                          NUBRIC_SETTINGS_KEYS + 2, NUBRIC_SETTINGS_KEYS + 3};

// A text for the window: WM_SETTEXT, CB_ADDSTRING.
void SendText(HWND window, UINT message, std::string_view utf8) {
  const Text text(utf8);
  GrowableBuffer<wchar_t> wide;
  if (AppendWide(text.CStr(), wide)) {
    ::SendMessageW(window, message, 0, reinterpret_cast<LPARAM>(wide.Data()));
  }
}

void SetText(HWND window, std::string_view utf8) { SendText(window, WM_SETTEXT, utf8); }

void AddItem(HWND list, std::string_view utf8) { SendText(list, CB_ADDSTRING, utf8); }

// The window's text as UTF-8; "" when it does not convert.
Text TextOf(HWND window) {
  GrowableBuffer<wchar_t> wide;
  const int length = ::GetWindowTextLengthW(window);
  Text utf8;
  if (length <= 0 || !wide.Resize(static_cast<std::size_t>(length) + 1)) return utf8;
  ::GetWindowTextW(window, wide.Data(), length + 1);
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.Data(), -1, nullptr, 0, nullptr, nullptr);
  if (size > 1 && utf8.Resize(static_cast<std::size_t>(size) - 1)) {
    ::WideCharToMultiByte(CP_UTF8, 0, wide.Data(), -1, utf8.Data(), size, nullptr, nullptr);
  }
  return utf8;
}

}  // namespace

void KeySettingsDialog::Close() {
  if (dialog_ != nullptr) ::DestroyWindow(dialog_);
}

// The dialog is made aware of each monitor's DPI when the system can; the thread's context goes
// back at once, so that every other window of the program keeps the system's scaling.
void KeySettingsDialog::Open(RemapMode mode, const Texts& texts) {
  if (dialog_ != nullptr) {
    if (::IsIconic(dialog_)) ::ShowWindow(dialog_, SW_RESTORE);
    ::SetForegroundWindow(dialog_);
    return;
  }
  texts_ = &texts;
  model_.emplace(platform_, texts, mode);
  const auto setContext = reinterpret_cast<SetDpiContext>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
  const HANDLE before = setContext != nullptr ? setContext(kPerMonitorAwareV2) : nullptr;
  ::CreateDialogParamW(instance_, MAKEINTRESOURCEW(NUBRIC_SETTINGS_DIALOG), nullptr, Procedure,
                       reinterpret_cast<LPARAM>(this));
  if (before != nullptr) setContext(before);
  if (dialog_ == nullptr) {
    model_.reset();
    return;
  }
  ::ShowWindow(dialog_, SW_SHOW);
  ::SetForegroundWindow(dialog_);
}

INT_PTR CALLBACK KeySettingsDialog::Procedure(HWND dialog, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    reinterpret_cast<KeySettingsDialog*>(lParam)->OnInit(dialog);
    return TRUE;
  }
  auto* self = reinterpret_cast<KeySettingsDialog*>(::GetWindowLongPtrW(dialog, DWLP_USER));
  if (self == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND: self->OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_CLOSE: self->OnClose(); return TRUE;
    case WM_NCDESTROY:
      self->dialog_ = nullptr;
      self->model_.reset();
      return FALSE;
  }
  return FALSE;
}

void KeySettingsDialog::OnInit(HWND dialog) {
  dialog_ = dialog;
  SetText(dialog_, texts_->settings[0]);
  for (int i = 1; i < static_cast<int>(texts_->settings.size()); ++i) {
    SetText(Item(NUBRIC_SETTINGS_TEXT + i), texts_->settings[static_cast<std::size_t>(i)]);
  }
  RECT finger{0, 0, 0, kFingerHeight};
  ::MapDialogRect(dialog_, &finger);
  for (const int list : kLists) {
    ::SendMessageW(Item(list), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), finger.bottom);
    ::SendMessageW(Item(list), CB_SETITEMHEIGHT, 0, finger.bottom);
  }
  ShowSections();
  OnProgramsDropDown();
}

void KeySettingsDialog::OnCommand(int id, int code) {
  if (showing_) return;
  const int row = id % 10;
  if (id == NUBRIC_SETTINGS_SECTION && code == CBN_SELCHANGE) OnSectionChosen();
  if (id == NUBRIC_SETTINGS_PROGRAM && code == CBN_DROPDOWN) OnProgramsDropDown();
  if (id == NUBRIC_SETTINGS_ADD && code == BN_CLICKED) OnAdd();
  if (id == NUBRIC_SETTINGS_REMOVE && code == BN_CLICKED) OnRemove();
  if (id - row == NUBRIC_SETTINGS_KEYS && row < 4) {
    if (code == CBN_DROPDOWN) listOpen_ = true;
    if (code == CBN_CLOSEUP) listOpen_ = false;
    if (code == CBN_CLOSEUP || (code == CBN_SELCHANGE && !listOpen_)) {
      OnKeysChosen(kButtons[static_cast<std::size_t>(row)]);
    }
  }
  if (id - row == NUBRIC_SETTINGS_OWN && row < 4 && code == EN_CHANGE) {
    OnOwnKeysEdited(kButtons[static_cast<std::size_t>(row)]);
  }
  if (id == NUBRIC_SETTINGS_SAVE && code == BN_CLICKED) OnSave();
  if ((id == NUBRIC_SETTINGS_CLOSE && code == BN_CLICKED) || id == IDCANCEL) OnClose();
}

void KeySettingsDialog::OnSectionChosen() {
  model_->Select(
      static_cast<std::size_t>(::SendMessageW(Item(NUBRIC_SETTINGS_SECTION), CB_GETCURSEL, 0, 0)));
  ShowButtons();
}

// The list is made when it opens, so that it names the programs open at that moment.
void KeySettingsDialog::OnProgramsDropDown() {
  const HWND list = Item(NUBRIC_SETTINGS_PROGRAM);
  const Text typed = TextOf(list);
  showing_ = true;
  ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
  const Text names = model_->ProgramsToAdd();
  std::string_view rest = names.View();
  for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
    AddItem(list, Slice(rest, 0, end));
    rest = Slice(rest, end + 1);
  }
  SetText(list, typed.View());
  showing_ = false;
}

// A name that is no program's file name stays in the field to be put right.
void KeySettingsDialog::OnAdd() {
  const HWND list = Item(NUBRIC_SETTINGS_PROGRAM);
  const Text name = TextOf(list);
  if (!model_->AddProgram(name.View())) {
    ::MessageBeep(MB_ICONWARNING);
    return;
  }
  SetText(list, "");
  ShowSections();
  OnProgramsDropDown();
}

void KeySettingsDialog::OnRemove() {
  model_->RemoveSelected();
  ShowSections();
  OnProgramsDropDown();
}

// Own keys chosen from the list bring the field what the model starts them from.
void KeySettingsDialog::OnKeysChosen(Button button) {
  const int row = static_cast<int>(IndexOf(button));
  model_->Choose(button, static_cast<std::size_t>(
                             ::SendMessageW(Item(NUBRIC_SETTINGS_KEYS + row), CB_GETCURSEL, 0, 0)));
  showing_ = true;
  SetText(Item(NUBRIC_SETTINGS_OWN + row), model_->OwnKeys(button));
  showing_ = false;
  ShowButton(button);
}

// Typing in the field chooses own keys.
void KeySettingsDialog::OnOwnKeysEdited(Button button) {
  const int row = static_cast<int>(IndexOf(button));
  model_->SetOwnKeys(button, TextOf(Item(NUBRIC_SETTINGS_OWN + row)).View());
  model_->Choose(button, settings::kChoiceOwn);
  showing_ = true;
  ::SendMessageW(Item(NUBRIC_SETTINGS_KEYS + row), CB_SETCURSEL, settings::kChoiceOwn, 0);
  showing_ = false;
  ShowButton(button);
}

// A file another program changed since it was read is overwritten only when the user says so.
void KeySettingsDialog::OnSave() {
  settings::SaveResult result = model_->Save(false);
  const WideText title(texts_->settings[0]);
  if (result == settings::SaveResult::ChangedSinceRead) {
    const WideText question(texts_->saveChanged);
    if (::MessageBoxW(dialog_, question.Get(), title.Get(), MB_YESNO | MB_ICONQUESTION) == IDYES) {
      result = model_->Save(true);
    }
  }
  if (result != settings::SaveResult::Saved && result != settings::SaveResult::ChangedSinceRead) {
    GrowableBuffer<wchar_t> failure;
    if (AppendWide(settings::SaveFailureMessage(result, *texts_).CStr(), failure)) {
      ::MessageBoxW(dialog_, failure.Data(), title.Get(), MB_OK | MB_ICONWARNING);
    }
  }
  ShowSections();
}

void KeySettingsDialog::OnClose() { Close(); }

void KeySettingsDialog::ShowSections() {
  const HWND list = Item(NUBRIC_SETTINGS_SECTION);
  showing_ = true;
  ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (std::size_t shown = 0; shown < model_->SectionCount(); ++shown) {
    AddItem(list, model_->SectionLabel(shown).View());
  }
  ::SendMessageW(list, CB_SETCURSEL, model_->Selected(), 0);
  showing_ = false;
  ShowButtons();
}

// The first item reads as the section has it: the built-in keys, or a program's mode's keys. Only
// a program's section can be removed.
void KeySettingsDialog::ShowButtons() {
  ::EnableWindow(Item(NUBRIC_SETTINGS_REMOVE), model_->SelectedIsProgram());
  showing_ = true;
  for (const Button button : kButtons) {
    const int row = static_cast<int>(IndexOf(button));
    const HWND list = Item(NUBRIC_SETTINGS_KEYS + row);
    ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (std::size_t choice = 0; choice < settings::kChoiceCount; ++choice) {
      AddItem(list, model_->ChoiceText(choice));
    }
    ::SendMessageW(list, CB_SETCURSEL, model_->Choice(button), 0);
    SetText(Item(NUBRIC_SETTINGS_OWN + row), model_->OwnKeys(button));
  }
  showing_ = false;
  for (const Button button : kButtons) ShowButton(button);
}

// What a press sends, or why the own keys are refused; the save waits for every refusal to go.
void KeySettingsDialog::ShowButton(Button button) {
  bool refused = false;
  const Text shown = model_->Shown(button, refused);
  SetText(Item(NUBRIC_SETTINGS_SHOWN + static_cast<int>(IndexOf(button))), shown.View());
  ::EnableWindow(Item(NUBRIC_SETTINGS_SAVE), model_->CanSave());
}

}  // namespace nubric::win32
