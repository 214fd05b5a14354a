/*
 * Lays out three headed memos and an OK button in one shared constructor, to which the two
 * concrete windows pass their texts, sizes and border. Each memo starts disabled and with a line
 * limit, and a refused entry is reported in a message.
 */
#include "config/routine_text_form.h"

#include "config/entry_limits.h"

namespace quorvel {

RoutineTextForm::RoutineTextForm(Services& services, std::string name, const Layout& layout)
    : Form(services, std::move(name)) {
    Caption = layout.Caption;
    ClientWidth = layout.Width;
    ClientHeight = layout.Height;
    Border = layout.Border;
    Position = FormPosition::ScreenCenter;
    const std::array<Label*, 3> headings{&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        // Each block is 190 high, so the last memo ends at 384 + 18 + 169 = 571, just above the
        // button at 576 in the lower window.
        int top = 4 + i * 190;
        Label& heading = *headings[static_cast<std::size_t>(i)];
        heading.Caption = std::string(layout.Heading) + std::to_string(i + 1);
        heading.SetBounds(layout.Left + 2, top, 200, 16);
        Memo& memo = Body(i);
        memo.SetBounds(layout.Left, top + 18, 665, 169);
        memo.Enabled = false; // until its routine's box is checked
        memo.MaxLines = kRoutineBodyLines;
        // Texts is read when the limit is hit, so a language set after construction still applies.
        memo.OnLimitRefused = [this](Memo::Limit limit) {
            ShowEntryLimitMessage(*this, Texts, EntryField::RoutineBody, limit);
        };
    }
    BitBtn1.Caption = "OK";
    BitBtn1.ModalResult = 1;
    BitBtn1.SetBounds((layout.Width - 89) / 2, layout.Height - 35, 89, 29);
}

// The literal is split after \xe9 because the following f would count as another hex digit.
TForm10::TForm10(Services& services)
    : RoutineTextForm(services, "TForm10",
                      {"Fonction \xe0 d\xe9"
                       "finir par l'op\xe9rateur",
                       "FONCTION N\xb0", 696, 644, 15, BorderStyle::Sizeable}) {}

TForm15::TForm15(Services& services)
    : RoutineTextForm(services, "TForm15",
                      {"Proc\xe9"
                       "dures \xe0 d\xe9"
                       "finir par l'op\xe9rateur",
                       "PROCEDURE N\xb0", 669, 611, 2, BorderStyle::Dialog}) {}

} // namespace quorvel
