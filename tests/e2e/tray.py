"""The notification area icon under Wine: finding NUBRIC's icon, its look, its menu.

Wine shows the notification area as a window of its own. On a bare X server (Wine 8, no window
manager) it is the standalone tray, "__winex11_standalone_tray", with a "__winex11_tray_icon"
child per icon; in Wine's own desktop it is the taskbar's "Shell_TrayWnd" with "__wine_tray_icon"
children. The icon is a window of Wine's explorer process, not of the program's, so the program is
known by being the only one with an icon in the lab."""

import os
import time

from shot import pixels
from winelab import LabError

TRAYS = ("__winex11_standalone_tray", "Shell_TrayWnd")
MENU_CLASS = "#32768"
VK_DOWN, VK_UP, VK_RETURN = 0x28, 0x26, 0x0D


def icons(injector):
    """The icon windows shown in the notification area."""
    found = []
    for tray in TRAYS:
        for window in injector.windows(tray):
            found += [c for c in window.children if c.visible and "tray_icon" in c.cls]
    return found


def wait_icon(injector, present, seconds=10.0):
    """The one icon once there is one (present) or None once there is none; LabError on time."""
    deadline = time.monotonic() + seconds
    while True:
        shown = icons(injector)
        if present and len(shown) == 1:
            return shown[0]
        if not present and not shown:
            return None
        if time.monotonic() > deadline:
            raise LabError("the notification area shows %s, expected %s" %
                           (shown, "one icon" if present else "none"))
        time.sleep(0.2)


def look(lab, icon, shot_name):
    """"on" (mostly green), "off" (mostly grey) or a description of what the icon's window shows,
    from a screenshot saved in the lab's logs."""
    path = os.path.join(lab.log_dir, shot_name)
    lab.display.screenshot(path)
    green = grey = 0
    for r, g, b in pixels(path, icon.rect):
        if g >= 150 and r <= 100 and b <= 100:
            green += 1
        elif 130 <= r <= 190 and abs(r - g) <= 10 and abs(g - b) <= 10:
            grey += 1
    if green >= 100 and grey < 20:
        return "on"
    if grey >= 100 and green < 20:
        return "off"
    return "%d green and %d grey pixels" % (green, grey)


def open_menu(injector, icon, right=False):
    """Clicks the icon; the menu's window once it shows."""
    x = (icon.rect[0] + icon.rect[2]) // 2
    y = (icon.rect[1] + icon.rect[3]) // 2
    injector.call("click", x, y, *(["right"] if right else []))
    reply = injector.wait(MENU_CLASS, "visible", 10)
    if not reply.ok:
        raise LabError("no menu after a click on the icon at %d,%d" % (x, y))
    return reply.windows[0]


def pick(injector, keys):
    """Picks an item of the open menu by the keyboard (no item is selected at first: Down goes to
    the first, Up to the last), and waits for the menu to go."""
    injector.keys(*keys, VK_RETURN)
    deadline = time.monotonic() + 10
    while any(w.visible for w in injector.windows(MENU_CLASS)):
        if time.monotonic() > deadline:
            raise LabError("the menu did not go after its item was picked")
        time.sleep(0.1)
