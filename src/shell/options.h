// The command-line option scans run inside FormShow.
#pragma once

namespace nubric {

void ScanOptions1();  // -M
void ScanOptions2();  // -A, -B, -R

}  // namespace nubric
