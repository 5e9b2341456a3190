// The program's icon in the notification area and its menu, as the logic sees them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nubric {

// The icon's two looks: the volume keys remapped, or the system's.
enum class IconLook : std::uint8_t { On, Off };

// One item of the icon's menu, shown in the order given; a checked one carries a check mark.
struct MenuItem {
  const char* text;  // UTF-8
  bool checked;
};

class NotificationArea {
 public:
  // Puts the icon with this look and tooltip (UTF-8, lines joined by '\n') into the
  // notification area, or gives the icon there these; false when the notification area took
  // nothing (there is none, or it refused): the program runs on without its icon.
  virtual bool ShowIcon(IconLook look, const char* tooltip) = 0;
  virtual void RemoveIcon() = 0;
  // Shows the menu by the icon and waits for the user: the index of the item chosen, or -1 when
  // the menu was dismissed.
  virtual int ChooseFromMenu(const MenuItem* items, std::size_t count) = 0;

 protected:
  ~NotificationArea() = default;
};

// What the key map's menu item asks of the system: the folder and the example file made, and
// the file opened for the user to edit. Paths are UTF-8.
class Documents {
 public:
  // True when the folder is there afterwards, made now or before.
  virtual bool MakeFolder(const char* path) = 0;
  // Writes a file that is not there yet; false when one is, or it cannot be written.
  virtual bool WriteNewFile(const char* path, const char* bytes, std::size_t size) = 0;
  // Opens the file in the program the user's system edits its kind of file with; false when the
  // system has none for it.
  virtual bool Edit(const char* path) = 0;

 protected:
  ~Documents() = default;
};

}  // namespace nubric
