// The virtual-key codes the logic names itself, as the system defines them (the Windows build
// checks each against <windows.h>: src/win32/windows_constants.cpp).
#pragma once

#include <array>
#include <cstdint>

namespace nubric::vkey {

inline constexpr std::uint8_t kReturn = 0x0D;
inline constexpr std::uint8_t kShift = 0x10;
inline constexpr std::uint8_t kControl = 0x11;
inline constexpr std::uint8_t kMenu = 0x12;  // Alt
inline constexpr std::uint8_t kPageUp = 0x21;
inline constexpr std::uint8_t kPageDown = 0x22;
inline constexpr std::uint8_t kEnd = 0x23;
inline constexpr std::uint8_t kHome = 0x24;
inline constexpr std::uint8_t kLeft = 0x25;
inline constexpr std::uint8_t kUp = 0x26;
inline constexpr std::uint8_t kRight = 0x27;
inline constexpr std::uint8_t kDown = 0x28;
inline constexpr std::uint8_t kInsert = 0x2D;
inline constexpr std::uint8_t kDelete = 0x2E;
inline constexpr std::uint8_t kVolumeMute = 0xAD;
inline constexpr std::uint8_t kVolumeDown = 0xAE;
inline constexpr std::uint8_t kVolumeUp = 0xAF;
// The tablet button that reports 255: no key of the system's has the code.
inline constexpr std::uint8_t kTabletButton255 = 0xFF;

}  // namespace nubric::vkey
