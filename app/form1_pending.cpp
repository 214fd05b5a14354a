// Operations of the main window that other windows carry out: the pick
// lists and the page painters. Until those
// windows do, each leaves the project as it is.
#include "app/form1.h"

namespace quorvel {

void TForm1::RebuildPickLists(PickListStep, bool) {}
void TForm1::ListStepTimers() {}
void TForm1::ListSteps() {}
void TForm1::RedrawPage() {}
void TForm1::RedrawInterruptPage() {}

} // namespace quorvel
