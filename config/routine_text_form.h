#pragma once
// The windows that hold the C text of the user's three functions (TForm10)
// and three procedures (TForm15): three memos under their headings and an
// OK button that closes the window. They have no behaviour of their own.
#include <array>

#include "document/language_table.h"
#include "platform/form.h"

namespace quorvel {

// The most body lines a routine keeps (the first line of its block in the
// project holds the name).
inline constexpr int kRoutineBodyLines = 99;

class RoutineTextForm : public Form {
  public:
    Label& Label1 = Add<Label>("Label1", this);
    Memo& Memo1 = Add<Memo>("Memo1", this);
    Label& Label2 = Add<Label>("Label2", this);
    Memo& Memo2 = Add<Memo>("Memo2", this);
    Label& Label3 = Add<Label>("Label3", this);
    Memo& Memo3 = Add<Memo>("Memo3", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);

    // The language of the messages (none: French).
    const LanguageTable* Texts = nullptr;

    // The body memo of routine 1, 2 or 3 (index 0 to 2).
    Memo& Body(int index) { return *std::array<Memo*, 3>{&Memo1, &Memo2, &Memo3}.at(index); }

  protected:
    struct Layout {
        const char* Caption;
        const char* Heading; // followed by the routine number
        int Width, Height, Left;
        BorderStyle Border;
    };
    RoutineTextForm(Services& services, std::string name, const Layout& layout);
};

class TForm10 : public RoutineTextForm {
  public:
    explicit TForm10(Services& services);
};

class TForm15 : public RoutineTextForm {
  public:
    explicit TForm15(Services& services);
};

} // namespace quorvel
