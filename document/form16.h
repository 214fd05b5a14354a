#pragma once
// The directory dialog: the two CodeVisionAVR paths of the settings file.
// Its hidden Memo1 is the settings buffer every settings command uses.
#include "platform/form.h"

namespace quorvel {

class TForm16 : public Form {
  public:
    explicit TForm16(Services& services);

    Label& Label1 = Add<Label>("Label1", this);
    Edit& Edit1 = Add<Edit>("Edit1", this);
    Label& Label2 = Add<Label>("Label2", this);
    Edit& Edit2 = Add<Edit>("Edit2", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Memo& Memo1 = Add<Memo>("Memo1", this, ControlKind::LineStore);
    LineBuffer& SettingsBuffer = Memo1.Lines;

    void BitBtn1Click() { Close(); }
};

} // namespace quorvel
