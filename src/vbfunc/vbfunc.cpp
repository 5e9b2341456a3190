/*
 * Builds the range error from a fixed text; the key helpers send nothing.
 */
#include "vbfunc/vbfunc.h"

namespace nubric {

RangeError::RangeError() : std::runtime_error(kRangeErrorText) {}

const std::array<KeyNameEntry, 46> KeyNameTable = {};

void SendKeyString(const char*) {}
// Steps one byte without reading it, so the end is the caller's to check.
const char* SendKeyToken(const char* pos) { return pos + 1; }
const char* SendBracedKey(const char* pos) { return pos; }

}  // namespace nubric
