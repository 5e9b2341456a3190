#include "keystring/key_names.h"

#include <cstddef>

namespace nubric {

const std::array<KeyNameEntry, 46> KeyNameTable = {{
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
}};

namespace {

char FoldAsciiLetter(char ch) {
  return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool NameMatches(std::string_view name, std::string_view entry) {
  if (name.size() != entry.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (FoldAsciiLetter(name[i]) != entry[i]) return false;
  }
  return true;
}

}  // namespace

std::int32_t LookUpKeyName(std::string_view name) {
  for (const auto& entry : KeyNameTable) {
    if (NameMatches(name, entry.name)) return entry.code;
  }
  return 0;
}

}  // namespace nubric
