// The US keyboard layout and the lead bytes of code page 932, as the fakes answer for them.
#pragma once

#include <cstdint>

namespace nubric {

// VkKeyScanA of the US layout for the printable bytes 0x20-0x7E; -1 elsewhere.
std::int16_t UsLayoutVkKeyScan(char ch);
// Set-1 scan codes of the US keyboard for the keys the tests use; 0 for the rest, as the
// system gives for keys the layout lacks.
std::uint8_t UsLayoutScanCode(std::uint8_t vk);
bool Cp932IsLeadByte(std::uint8_t byte);

}  // namespace nubric
