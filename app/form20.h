#pragma once
// The page choice of the print command: small previews of the printer pages
// of a page picture, and a box for each page to print.
#include <array>

#include "document/printing.h"
#include "platform/form.h"

namespace quorvel {

class TForm20 : public Form {
  public:
    explicit TForm20(Services& services);

    Image& Image1 = Add<Image>("Image1", this);
    Image& Image2 = Add<Image>("Image2", this);
    Image& Image3 = Add<Image>("Image3", this);
    Image& Image4 = Add<Image>("Image4", this);
    CheckBox& CheckBox1 = Add<CheckBox>("CheckBox1", this);
    CheckBox& CheckBox2 = Add<CheckBox>("CheckBox2", this);
    CheckBox& CheckBox3 = Add<CheckBox>("CheckBox3", this);
    CheckBox& CheckBox4 = Add<CheckBox>("CheckBox4", this);
    Label& Label1 = Add<Label>("Label1", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);

    void BitBtn1Click();
    void BitBtn2Click();

    // Unchecks every page, shows the boxes of the picture's pages, lays the
    // dialog out for it and draws the previews from the page picture.
    void Prepare(const PagePicture& picture, const TCanvas& page);
    // Whether the box of page k (1 to 4) is checked.
    bool PageChosen(int k) const;

  private:
    std::array<Image*, 4> previews_{&Image1, &Image2, &Image3, &Image4};
    std::array<CheckBox*, 4> boxes_{&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4};
};

} // namespace quorvel
