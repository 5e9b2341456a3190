// The resource identifiers that the resource script and the program share.
#pragma once

// The notification area icon's two looks, made at build time from icons/on.txt and off.txt.
#define NUBRIC_ICON_ON 101
#define NUBRIC_ICON_OFF 102

// The key settings window's template and its controls. The texts of the controls that have one
// are at NUBRIC_SETTINGS_TEXT + their index in Texts::settings (1 to 11, 0 is the title); the
// rows of the buttons at their base + the button's index (Button).
#define NUBRIC_SETTINGS_DIALOG 201
#define NUBRIC_SETTINGS_TEXT 1000
#define NUBRIC_SETTINGS_REMOVE 1002
#define NUBRIC_SETTINGS_ADD 1004
#define NUBRIC_SETTINGS_SAVE 1010
#define NUBRIC_SETTINGS_CLOSE 1011
#define NUBRIC_SETTINGS_SECTION 1020
#define NUBRIC_SETTINGS_PROGRAM 1021
#define NUBRIC_SETTINGS_KEYS 1030
#define NUBRIC_SETTINGS_OWN 1040
#define NUBRIC_SETTINGS_SHOWN 1050
