/*
 * Offers four edit fields and returns their contents as an array, in the order in which they stand
 * on screen. The constructor reaches the fields through LineEdits, while Lines takes a copy of the
 * texts. OK and Cancel differ only in the result, 1 or 2.
 */
#pragma once
// The calculation dialog: four lines of C statements.
#include <array>
#include <string>

#include "editor/dialog_frame.h"
#include "platform/form.h"

namespace quorvel {

class TForm14 : public Form {
  public:
    explicit TForm14(Services& services);

    Label& Label1 = Add<Label>("Label1", this);
    Edit& Edit1 = Add<Edit>("Edit1", this);
    Label& Label2 = Add<Label>("Label2", this);
    Edit& Edit2 = Add<Edit>("Edit2", this);
    Label& Label3 = Add<Label>("Label3", this);
    Edit& Edit3 = Add<Edit>("Edit3", this);
    Label& Label4 = Add<Label>("Label4", this);
    Edit& Edit4 = Add<Edit>("Edit4", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);

    // The pointers refer to the form's own controls and must not be used after it is gone.
    std::array<Edit*, 4> LineEdits() { return {&Edit1, &Edit2, &Edit3, &Edit4}; }
    std::array<std::string, 4> Lines() const {
        return {Edit1.Text, Edit2.Text, Edit3.Text, Edit4.Text};
    }

    void BitBtn1Click() { CloseWithResult(*this, 1); }
    void BitBtn2Click() { CloseWithResult(*this, 2); }
};

} // namespace quorvel
