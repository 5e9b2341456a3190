// The names a braced key may carry ("{DOWN}", "{F1}") and their virtual-key codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nubric {

struct KeyNameEntry {
  std::int32_t code;
  const char* name;  // upper case ASCII
};

// In the order the names are tried; the compiler counts them.
inline constexpr auto KeyNameTable = std::to_array<KeyNameEntry>({
    {20, "CAPSLOCK"}, {144, "NUMLOCK"}, {145, "SCROLLOCK"}, {27, "ESCAPE"}, {27, "ESC"},
    {13, "ENTER"},    {47, "HELP"},     {44, "PRTSC"},      {9, "TAB"},     {3, "BREAK"},
    {12, "CLEAR"},    {8, "BACKSPACE"}, {8, "BS"},          {8, "BKSP"},    {46, "DELETE"},
    {46, "DEL"},      {45, "INSERT"},   {37, "LEFT"},       {39, "RIGHT"},  {38, "UP"},
    {40, "DOWN"},     {33, "PGUP"},     {34, "PGDN"},       {36, "HOME"},   {35, "END"},
    {112, "F1"},      {113, "F2"},      {114, "F3"},        {115, "F4"},    {116, "F5"},
    {117, "F6"},      {118, "F7"},      {119, "F8"},        {120, "F9"},    {121, "F10"},
    {122, "F11"},     {123, "F12"},     {124, "F13"},       {125, "F14"},   {126, "F15"},
    {127, "F16"},     {25, "IME"},      {29, "NON"},        {28, "HENKAN"}, {32, "SPACE"},
    {17, "CTRL"},
});

// The code of the first entry whose name equals name with a to z read as A to Z; 0 for none.
std::int32_t LookUpKeyName(std::string_view name);

}  // namespace nubric
