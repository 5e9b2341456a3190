#include "main/form1.h"

namespace nubric {

void TForm1::Timer1Timer() {}

}  // namespace nubric
