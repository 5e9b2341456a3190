/*
 * Supplies the English wording of NUBRIC's messages, menu, about text and key settings window as
 * one constant Texts object, built at compile time, with the example key map taken in from its own
 * header. The code here only holds data: whoever reads the table picks a member, or an array
 * element by its position, and fills in or joins the pieces. Some members are whole sentences,
 * others are templates with % placeholders, and the Before and After pairs are fragments that go
 * around a value. Line breaks and indents are part of the strings, so the layout of a joined
 * message depends on them too.
 */
#include "language/example_key_map.h"
#include "language/texts.h"

namespace nubric {

// Designated initializers must keep the order in which Texts declares its members. Array elements
// go by position alone: a swapped string still compiles under the wrong meaning, and a lost comma
// joins two neighbours and shifts the rest. Placeholders are not printf conversions: %n stands for
// a name, %e for an entry. Fragments carry their own spaces; for two held buttons, heldBefore,
// "volume down", heldAnd, "mute" and heldMany read "Another program holds the volume down and mute
// buttons as its hot keys". Limits such as 256 bytes, 1000 events and 32 programs are plain text
// here, so a changed limit needs its sentence changed too.
constexpr Texts kEnglishTexts{
    .problems =
        {
            "Unknown section \"[%n]\": the sections are [Default], [A], [B] and programs "
            "(name.exe).\n%g",
            "The section line does not end with \"]\".\nThe lines up to the next section are "
            "ignored.",
            "The line comes before the first section ([Default], [A] or [B]).\n%h",
            "The line is neither \"button = key string\", a [section] nor a comment (; or #).\n%h",
            "Unknown button \"%n\": the buttons are VolumeDown, VolumeUp, Mute and Button255.\n%h",
            "%e is given twice.\nLine %l counts; this line is ignored.",
            "The value contains a NUL character. Save a UTF-16 file as Notepad's \"UTF-16 LE\", "
            "with its byte-order mark.\n%f",
            "The character \"%c\" (%j) is not in this Windows' ANSI code page, so no value can "
            "hold it.\n%f",
            "\"%c\" is a full-width character: write it half-width, with the Japanese input "
            "method off.\n%g",
            "\"%c\" is a full-width character: write it half-width, with the Japanese input "
            "method off.\n%h",
            "\"%c\" is a full-width character: write it half-width, with the Japanese input "
            "method off.\n%f",
            "The value is %b bytes long; at most 256 are allowed.\n%f",
            "The keyboard layout in use cannot type a character of the value "
            "(範囲チェックエラー).\n%f",
            "The value sends %m key events at each press; at most 1000 are allowed.\n%f",
            "More than 32 programs have sections.\n%g",
            "\"[%n]\" is too long for a file name.\n%g",
        },
    .failures =
        {
            "Access is denied.\n",
            "Another program has it open.\n",
            "A folder has its name.\n",
            "It is larger than 64 KiB.\n",
        },
    .entry = "%o in [%p]",
    .sendsBuiltIn = "%e sends its built-in keys instead: %k",
    .sendsModes = "%e sends the mode's keys instead.",
    .sectionIgnored = "The lines of this section are ignored.",
    .lineIgnored = "The line is ignored.",
    .timesBefore = " ",
    .timesAfter = " times",
    .moreThanBefore = "more than ",
    .moreThanAfter = "",
    .problemsApplied =
        "The key map file has problems. NUBRIC runs anyway; each problem says what "
        "is used instead.\n",
    .problemsRejected =
        "The key map file has problems. The keys from before stay until it is "
        "saved without problems.\n",
    .problemLine = "\n%a, line %d:\n    %i\n",
    .hiddenBefore = "\n",
    .hiddenOne = " more problem is not shown.\n",
    .hiddenMany = " more problems are not shown.\n",
    .changesApply = "\nChanges to the file take effect when it is saved.",
    .cannotRead = "The key map file cannot be read:\n",
    .builtInKeys = "NUBRIC runs with its built-in keys.",
    .keysFromBefore = "The keys from before stay until it is saved again.",
    .buttons = {"volume down", "volume up", "mute", "key 255"},
    .heldBefore = "Another program holds the ",
    .heldComma = ", ",
    .heldAnd = " and ",
    .heldOne =
        " button as its hot key, so NUBRIC cannot remap it. NUBRIC takes it as soon as "
        "that program stops using it; the other buttons work meanwhile.",
    .heldMany =
        " buttons as its hot keys, so NUBRIC cannot remap them. NUBRIC takes them as soon "
        "as that program stops using them; the other buttons work meanwhile.",
    .stateBefore = "\nRemapping ",
    .stateAfter = "",
    .modes = {"\nDefault mode", "\nMode -A", "\nMode -B"},
    .menu = {"Remapping ON", "Key map\u2026", "Key settings\u2026", "Problems of the key map\u2026",
             "About NUBRIC\u2026", "Exit"},
    .aboutVersion = "NUBRIC(QV508用) version ",
    .aboutKeyMap = "\nThe key map file:\n    ",
    .aboutReadme = "\n\nHow to use NUBRIC:\n    ",
    .readme = "\\README.md",
    .settings = {"NUBRIC key settings", "Where the keys apply:", "Remove",
                 "Add a program with a window open, or type its name:", "Add", "Volume down",
                 "Volume up", "Mute", "Key 255",
                 "Whatever it sends, mute stays the first half of the on/off gesture.", "Save",
                 "Close"},
    .keysBuiltIn = "built-in",
    .keysOfMode = "as in the mode",
    .keysNothing = "nothing",
    .keysOwn = "own keys\u2026",
    .keyNames = {"Down",   "Up",     "Left",        "Right",     "Page Down",   "Page Up", "Home",
                 "End",    "Space",  "Shift+Space", "Enter",     "Backspace",   "Esc",     "Ctrl+C",
                 "Ctrl+Z", "Ctrl+Y", "Alt+Left",    "Alt+Right", "Shift+Right", "Ctrl"},
    .sendsBefore = "A press sends ",
    .sendsAfter = ".",
    .sendsNothing = "A press sends nothing.",
    .saveChanged =
        "Another program changed the key map file since this window read it. Save these keys "
        "over its changes?",
    .saveFailed = "The key map file cannot be written. It stays as it was.",
    .saveFailures = {"It could not be read when this window opened: saving would lose its "
                     "entries. Close this window and open it again.",
                     "This user may not change it or its folder, or it is read-only.",
                     "The disk is full.", "Another program is using it. Try again in a moment.",
                     "It holds bytes that are not text in its encoding; saving would change "
                     "them.",
                     "A key or a program's name has a character that the file's encoding (this "
                     "Windows' ANSI code page) cannot hold. Save the file as UTF-8 in an editor "
                     "first.",
                     "It can have sections for at most 32 programs.",
                     "It would be longer than 64 KB."},
    .exampleKeyMap = kExampleKeyMap,
};

}  // namespace nubric
