// The resource identifiers that the resource script and the program share.
#pragma once

// The notification area icon's two looks, made at build time from icons/on.txt and off.txt.
#define NUBRIC_ICON_ON 101
#define NUBRIC_ICON_OFF 102
