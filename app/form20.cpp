/*
 * Fills and lays out the dialog in which the user picks the printer pages to print. Prepare has to
 * run before a showing, as it clears the boxes, places the controls to suit the picture and paints
 * the previews. The buttons then close the dialog with result 1 or 2, and PageChosen answers for
 * each box. Preview and box are paired by index, so entry k of both arrays stands for page k + 1.
 */
#include "app/form20.h"

#include <algorithm>

#include "editor/dialog_frame.h"

namespace quorvel {
namespace {
constexpr int kBoxTop = 160, kLabelTop = 184, kButtonTop = 208;
} // namespace

TForm20::TForm20(Services& services) : Form(services, "TForm20") {
    FrameDialog(*this, "Impression", 318, 241);
    for (int k = 0; k < 4; ++k)
        boxes_[k]->Caption = "Page N\xb0" + std::to_string(k + 1);
    Label1.Caption = "S\xe9"
                     "lectionner les pages \xe0 imprimer";
    BitBtn1.Caption = "OK";
    BitBtn1.Default = true;
    BitBtn2.Cancel = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

void TForm20::BitBtn1Click() {
    CloseWithResult(*this, 1);
}

void TForm20::BitBtn2Click() {
    CloseWithResult(*this, 2);
}

// A hidden box counts as not chosen, and so does a number outside 1 to 4, so a caller may ask
// about four pages whatever the picture.
bool TForm20::PageChosen(int k) const {
    return k >= 1 && k <= 4 && boxes_[k - 1]->Visible && boxes_[k - 1]->Checked();
}

void TForm20::Prepare(const PagePicture& picture, const TCanvas& page) {
    for (CheckBox* box : boxes_)
        box->SetChecked(false);
    CheckBox3.Visible = CheckBox4.Visible = picture.Flowchart;
    Image3.Visible = Image4.Visible = picture.Flowchart;

    const int W = picture.CellWidth, H = picture.CellHeight;
    int previewWidth = 3 * W, previewHeight = 3 * W, okLeft = 80;
    // Two previews of 3 * W with gaps of 8 need 6 * W + 24; four flowchart previews of 2 * W need
    // 8 * W + 40.
    ClientWidth = 6 * W + 24;
    if (picture.Flowchart) {
        previewWidth = 2 * W;
        // H = 80 gives previews 160 high and a shift of 8 + 160 + 4 - 160 = 12 below; up to a
        // height of 148 the shift stays 0.
        previewHeight = 2 * H;
        okLeft = 320;
        ClientWidth = 8 * W + 40;
    }
    // Previews taller than the designed ones push the boxes and buttons
    // down instead of covering them.
    const int shift = std::max(0, 8 + previewHeight + 4 - kBoxTop);
    const std::vector<TRect> parts = PrintedParts(picture);
    for (std::size_t k = 0; k < parts.size() && k < previews_.size(); ++k) {
        Image& preview = *previews_[k];
        preview.SetBounds(8 + static_cast<int>(k) * (previewWidth + 8), 8, previewWidth,
                          previewHeight);
        preview.Canvas.SetSize(previewWidth, previewHeight);
        preview.Canvas.Stretch = StretchMode::BlackOnWhite;
        preview.Canvas.CopyRect({0, 0, previewWidth, previewHeight}, page, parts[k]);
        const int boxLeft = picture.Flowchart ? (2 * static_cast<int>(k) + 1) * W
                                              : (3 * static_cast<int>(k) + 1) * W;
        boxes_[k]->SetBounds(boxLeft, kBoxTop + shift, 89, 17);
    }
    Label1.SetBounds(32, kLabelTop + shift, 200, 16);
    BitBtn1.SetBounds(okLeft, kButtonTop + shift, 75, 25);
    BitBtn2.SetBounds(okLeft + 88, kButtonTop + shift, 75, 25);
    ClientHeight = kButtonTop + shift + 25 + 8;
}

} // namespace quorvel
