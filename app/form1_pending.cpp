// Operations of the main window that other windows carry out: the
// configuration lines, the pick lists and the page painters. Until those
// windows do, each leaves the project as it is.
#include "app/form1.h"

namespace quorvel {

void TForm1::StoreProjectConfiguration() {}
void TForm1::LoadGrafcetConfiguration() {}
void TForm1::LoadFlowchartConfiguration() {}
void TForm1::RedrawPage() {}
void TForm1::RedrawInterruptPage() {}

} // namespace quorvel
