/*
 * Defines two option scans, neither of which reads or changes anything.
 */
#include "main/options.h"

namespace nubric {

void ScanOptions1() {}
void ScanOptions2() {}

}  // namespace nubric
