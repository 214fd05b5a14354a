/*
 * Gives the cut and paste handlers of TForm1 empty bodies.
 */
#include "app/form1.h"

namespace quorvel {

void TForm1::Couper1Click() {}
void TForm1::Coller1Click() {}

} // namespace quorvel
