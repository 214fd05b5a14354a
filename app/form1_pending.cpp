// The page painters of the main window. Until the editors paint the pages,
// each leaves the pictures as they are.
#include "app/form1.h"

namespace quorvel {

void TForm1::RedrawPage() {}
void TForm1::RedrawInterruptPage() {}

} // namespace quorvel
