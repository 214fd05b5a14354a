/*
 * Declares the ten sensor rows and the links to the forms they are filled from and written to. A
 * row's controls are separate members that SlotControls gathers into a Slot, which is how the rest
 * of the class reaches them. Link comes before the first activation, because until then the three
 * pointers are null and FormActivate returns at once.
 */
#pragma once
// The sensor test dialog of the VESTRA working mode: one test of one
// connected sensor, left in the condition editor's two forms.
#include <array>

#include "platform/form.h"

namespace quorvel {

// Forward declarations are enough here, since the header holds these forms by pointer and
// reference only.
class TForm2;
class TForm4;
class TForm26;

class TForm27 : public Form {
  public:
    explicit TForm27(Services& services);
    void Link(TForm2& project, TForm26& board, TForm4& condition);

    // Slot s: label, "Actionné", "Non actionné", picture. All twenty
    // buttons are one group.
    Label& Label1 = Add<Label>("Label1", this);
    // Slot s uses buttons 2s - 1 for actuated and 2s for not actuated, and picture s + 1. Slot 4
    // therefore has RadioButton7, RadioButton8 and Image5. A change to this numbering must be
    // repeated in the table of SlotControls.
    RadioButton& RadioButton1 = Add<RadioButton>("RadioButton1", this);
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", this);
    Image& Image2 = Add<Image>("Image2", this);
    Label& Label2 = Add<Label>("Label2", this);
    RadioButton& RadioButton3 = Add<RadioButton>("RadioButton3", this);
    RadioButton& RadioButton4 = Add<RadioButton>("RadioButton4", this);
    Image& Image3 = Add<Image>("Image3", this);
    Label& Label3 = Add<Label>("Label3", this);
    RadioButton& RadioButton5 = Add<RadioButton>("RadioButton5", this);
    RadioButton& RadioButton6 = Add<RadioButton>("RadioButton6", this);
    Image& Image4 = Add<Image>("Image4", this);
    Label& Label4 = Add<Label>("Label4", this);
    RadioButton& RadioButton7 = Add<RadioButton>("RadioButton7", this);
    RadioButton& RadioButton8 = Add<RadioButton>("RadioButton8", this);
    Image& Image5 = Add<Image>("Image5", this);
    Label& Label5 = Add<Label>("Label5", this);
    RadioButton& RadioButton9 = Add<RadioButton>("RadioButton9", this);
    RadioButton& RadioButton10 = Add<RadioButton>("RadioButton10", this);
    Image& Image6 = Add<Image>("Image6", this);
    Label& Label6 = Add<Label>("Label6", this);
    RadioButton& RadioButton11 = Add<RadioButton>("RadioButton11", this);
    RadioButton& RadioButton12 = Add<RadioButton>("RadioButton12", this);
    Image& Image7 = Add<Image>("Image7", this);
    Label& Label7 = Add<Label>("Label7", this);
    RadioButton& RadioButton13 = Add<RadioButton>("RadioButton13", this);
    RadioButton& RadioButton14 = Add<RadioButton>("RadioButton14", this);
    Image& Image8 = Add<Image>("Image8", this);
    Label& Label8 = Add<Label>("Label8", this);
    RadioButton& RadioButton15 = Add<RadioButton>("RadioButton15", this);
    RadioButton& RadioButton16 = Add<RadioButton>("RadioButton16", this);
    Image& Image9 = Add<Image>("Image9", this);
    Label& Label9 = Add<Label>("Label9", this);
    RadioButton& RadioButton17 = Add<RadioButton>("RadioButton17", this);
    RadioButton& RadioButton18 = Add<RadioButton>("RadioButton18", this);
    Image& Image10 = Add<Image>("Image10", this);
    Label& Label10 = Add<Label>("Label10", this);
    RadioButton& RadioButton19 = Add<RadioButton>("RadioButton19", this);
    RadioButton& RadioButton20 = Add<RadioButton>("RadioButton20", this);
    Image& Image11 = Add<Image>("Image11", this);

    Button& BitBtn1 = Add<Button>("BitBtn1", this); // OK
    Button& BitBtn2 = Add<Button>("BitBtn2", this); // Cancel

    // A view of one row, returned by value. The pointers belong to the form's controls, so changes
    // through a Slot act on the dialog itself.
    struct Slot {
        Label* Name;
        RadioButton* Actuated;
        RadioButton* Released;
        Image* Picture;
    };
    // Slot 1 to 10.
    Slot SlotControls(int slot);

    // Rereads the board on activation, so a changed pin setting shows without building the form
    // again.
    void Activate() override { FormActivate(); }
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();

  private:
    void LayOut();
    bool Grafcet() const;
    // Returns a reference to text held by the project form, and needs Link to have been called.
    const std::string& SlotMnemonic(int slot) const;

    // Set together by Link, and not deleted here.
    TForm2* project_ = nullptr;
    TForm26* board_ = nullptr;
    TForm4* condition_ = nullptr;
};

} // namespace quorvel
