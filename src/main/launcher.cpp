/*
 * Maps the indexes 0 to 6 to show styles; 5 gives 10, 6 gives 7.
 */
#include "main/launcher.h"

#include "main/form1.h"

namespace nubric {

const std::array<std::uint16_t, 7> ShowStyleTable = {0, 1, 2, 3, 4, 10, 7};

std::uint32_t LaunchProgram(const char*, std::int32_t) { return 0; }

void TForm1::FormActivate() {}

}  // namespace nubric
