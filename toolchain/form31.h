#pragma once
// The programmer options window "Config IC-PROG": the option text of
// settings line 3, which follows the "-f" switch of the IC-Prog command line.
// Whichever way it is closed, the text is stored.
#include <functional>

#include "platform/form.h"

namespace quorvel {

class TForm31 : public Form {
  public:
    explicit TForm31(Services& services);

    GroupBox& GroupBox1 = Add<GroupBox>("GroupBox1", this);
    Edit& Edit3 = Add<Edit>("Edit3", &GroupBox1);
    Memo& Memo1 = Add<Memo>("Memo1", this, ControlKind::LineStore);
    LineBuffer& SettingsBuffer = Memo1.Lines;
    Button& BitBtn1 = Add<Button>("BitBtn1", this);

    // The settings file, loaded whole for a change and written whole back;
    // each reports its own failure and returns false.
    std::function<bool(LineBuffer&)> LoadSettings;
    std::function<bool(const LineBuffer&)> SaveSettings;

    void Activate() override { FormActivate(); }
    void Deactivate() override { FormClose(); }
    void FormActivate();
    void FormClose();

  private:
    bool loaded_ = false; // a settings file that could not be read is never written over
};

} // namespace quorvel
