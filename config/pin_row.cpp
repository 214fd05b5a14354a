/*
 * Fills and locks a pin-table row that a peripheral takes, and empties and unlocks it when the row
 * is given back.
 */
#include "config/pin_row.h"

namespace quorvel {

void PinRow::SetLocked(bool locked) {
    Input->Enabled = Output->Enabled = Mnemonic->Enabled = !locked;
}

void PinRow::SetDirection(PinDirection direction) {
    (direction == PinDirection::Input ? Input : Output)->SetChecked(true);
}

void PinRow::Reserve(PinDirection direction, const std::string& mnemonic) {
    SetDirection(direction);
    Mnemonic->Text = mnemonic;
    Lock();
}

void PinRow::Release() {
    Mnemonic->Text.clear();
    Unlock();
}

void PinRow::ReleaseIf(const std::string& mnemonic) {
    // A row that holds another mnemonic keeps both its text and its lock.
    if (Mnemonic->Text == mnemonic) Release();
}

} // namespace quorvel
