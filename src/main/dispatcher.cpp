#include "main/form1.h"

namespace nubric {

void TForm1::WMHotKey(TMessage&) {}

}  // namespace nubric
