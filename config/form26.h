#pragma once
// The robot-board configuration dialog of the VESTRA working mode. It holds
// no configuration of its own: each choice goes at once into the project
// dialog's pin table and kind radios, and its activation reads them back.
#include <array>

#include "platform/form.h"

namespace quorvel {

class TForm2;

class TForm26 : public Form {
  public:
    explicit TForm26(Services& services);
    void Link(TForm2& projectDialog) { project_ = &projectDialog; }

    Image& Image1 = Add<Image>("Image1", this);                         // the board
    RadioButton& RadioButton1 = Add<RadioButton>("RadioButton1", this); // Grafcet
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", this); // flowchart

    // Sensor slots 1 to 5 on the right of the board, 6 to 10 on the left,
    // each with its connector picture.
    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", this);
    ComboBox& ComboBox2 = Add<ComboBox>("ComboBox2", this);
    ComboBox& ComboBox3 = Add<ComboBox>("ComboBox3", this);
    ComboBox& ComboBox4 = Add<ComboBox>("ComboBox4", this);
    ComboBox& ComboBox5 = Add<ComboBox>("ComboBox5", this);
    ComboBox& ComboBox6 = Add<ComboBox>("ComboBox6", this);
    ComboBox& ComboBox7 = Add<ComboBox>("ComboBox7", this);
    ComboBox& ComboBox8 = Add<ComboBox>("ComboBox8", this);
    ComboBox& ComboBox9 = Add<ComboBox>("ComboBox9", this);
    ComboBox& ComboBox10 = Add<ComboBox>("ComboBox10", this);
    Image& Image2 = Add<Image>("Image2", this);
    Image& Image3 = Add<Image>("Image3", this);
    Image& Image4 = Add<Image>("Image4", this);
    Image& Image5 = Add<Image>("Image5", this);
    Image& Image6 = Add<Image>("Image6", this);
    Image& Image7 = Add<Image>("Image7", this);
    Image& Image8 = Add<Image>("Image8", this);
    Image& Image9 = Add<Image>("Image9", this);
    Image& Image10 = Add<Image>("Image10", this);
    Image& Image11 = Add<Image>("Image11", this);

    // Motor pairs 1 to 3 under the board: connector picture, box, and the
    // four outputs' labels.
    Image& Image12 = Add<Image>("Image12", this);
    Image& Image13 = Add<Image>("Image13", this);
    Image& Image14 = Add<Image>("Image14", this);
    ComboBox& ComboBox11 = Add<ComboBox>("ComboBox11", this);
    ComboBox& ComboBox12 = Add<ComboBox>("ComboBox12", this);
    ComboBox& ComboBox13 = Add<ComboBox>("ComboBox13", this);
    Label& Label1 = Add<Label>("Label1", this);
    Label& Label2 = Add<Label>("Label2", this);
    Label& Label3 = Add<Label>("Label3", this);
    Label& Label4 = Add<Label>("Label4", this);
    Label& Label5 = Add<Label>("Label5", this);
    Label& Label6 = Add<Label>("Label6", this);
    Label& Label7 = Add<Label>("Label7", this);
    Label& Label8 = Add<Label>("Label8", this);
    Label& Label9 = Add<Label>("Label9", this);
    Label& Label10 = Add<Label>("Label10", this);
    Label& Label11 = Add<Label>("Label11", this);
    Label& Label12 = Add<Label>("Label12", this);

    Button& BitBtn1 = Add<Button>("BitBtn1", this); // OK
    Button& BitBtn2 = Add<Button>("BitBtn2", this); // Cancel

    // Slot 1 to 10, pair 1 to 3.
    ComboBox& SensorBox(int slot);
    ComboBox& PairBox(int pair);
    std::array<Label*, 4> PairLabels(int pair);

    // ComboBox1Change to ComboBox10Change.
    void SensorBoxChange(int slot);
    // ComboBox11Change to ComboBox13Change.
    void PairBoxChange(int pair);
    void RadioButton1Click();
    void RadioButton2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormActivate();
    void Activate() override {
        DrawPicturesOnce();
        FormActivate();
    }
    // The sensor kinds and motor pairs brought back in line with the pin
    // table, as every activation does; the sensor test dialog uses it too.
    void DeriveFromPinTable();

  private:
    void LayOut();
    // The pictures are drawn when the dialog is first shown: only the
    // VESTRA mode shows it, and drawing them would delay every start.
    void DrawPicturesOnce();
    void DrawPictures();
    // Writes the pair's current item into its labels and pin-table boxes.
    void ApplyPair(int pair);
    Image& SensorPicture(int slot);
    Image& PairPicture(int pair);

    TForm2* project_ = nullptr;
    bool picturesDrawn_ = false;
};

} // namespace quorvel
