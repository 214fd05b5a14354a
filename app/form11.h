#pragma once
// The about box: the version, the credits and two web links.
#include <string>

#include "platform/form.h"

namespace quorvel {

class TForm11 : public Form {
  public:
    explicit TForm11(Services& services);

    Label& Label10 = Add<Label>("Label10", this); // the version
    Label& Label1 = Add<Label>("Label1", this);   // credits
    Label& Label2 = Add<Label>("Label2", this);
    Label& Label11 = Add<Label>("Label11", this);
    Label& Label12 = Add<Label>("Label12", this); // the author's web page
    Label& Label5 = Add<Label>("Label5", this);
    Label& Label6 = Add<Label>("Label6", this); // the maker's web site
    GroupBox& GroupBox1 = Add<GroupBox>("GroupBox1", this);
    Label& Label3 = Add<Label>("Label3", &GroupBox1); // acknowledgements
    Label& Label4 = Add<Label>("Label4", &GroupBox1);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);

    void BitBtn1Click() { Close(); }
    void Label6Click();
    void Label12Click();

    // The addresses opened; the links show them without the scheme.
    static constexpr const char* kAuthorAddress = "https://www.quorvel.example";
    static constexpr const char* kMakerAddress = "https://www.ferlinor.example";

  private:
    void OpenAddress(const std::string& address);
};

} // namespace quorvel
