#pragma once
// One row of the pin table: its panel, caption, input and output radio
// buttons and mnemonic box, and what the program does to a row that a
// peripheral takes or gives back.
#include <string>

#include "platform/controls.h"

namespace quorvel {

enum class PinDirection { Input, Output };

struct PinRow {
    Panel* Frame = nullptr;
    Label* Caption = nullptr;
    RadioButton* Input = nullptr;
    RadioButton* Output = nullptr;
    Edit* Mnemonic = nullptr;

    const std::string& Text() const { return Mnemonic->Text; }
    bool IsInput() const { return Input->Checked(); }

    // Both radio buttons and the mnemonic box disabled, or enabled again.
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    // Sets the direction and the mnemonic and locks the row.
    void Reserve(PinDirection direction, const std::string& mnemonic);
    // Empties the mnemonic and unlocks the row; the direction stays.
    void Release();
    // Releases the row only when its mnemonic is exactly `mnemonic`.
    void ReleaseIf(const std::string& mnemonic);
    void SetDirection(PinDirection direction);

  private:
    void SetLocked(bool locked);
};

} // namespace quorvel
