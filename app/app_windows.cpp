#include "app/app_windows.h"

namespace quorvel {

AppWindows::AppWindows(Services& services)
    : Form1(services), Form2(services), Form3(services), Form4(services, Form1.Texts),
      Form7(services, Form1.Texts), Form9(services), Form10(services), Form11(services),
      Form13(services, Form1.Texts), Form14(services), Form15(services), Form16(services),
      Form5(services), Form6(services), Form17(services), Form18(services),
      Form19(services, Form1.Texts), Form20(services), Form22(services), Form23(services),
      Form24(services), Form26(services), Form27(services), Form28(services), Form29(services),
      Form30(services), Form31(services) {
    Form1.Link(*this);
    LinkConfiguration();
    LinkToolChain();
}

// The programmer options window keeps its settings line through the main
// window's settings file commands.
void AppWindows::LinkToolChain() {
    Form31.LoadSettings = [this](LineBuffer& settings) {
        return Form1.LoadSettingsForChange(settings);
    };
    Form31.SaveSettings = [this](const LineBuffer& settings) {
        return Form1.SaveSettings(settings);
    };
}

// The configuration dialogs read the family and the texts of the main
// window and reach the condition editor's analogue row by name; the
// robot-board dialog writes into the project dialog, and its sensor and
// motor dialogs answer in the condition editor's and action dialog's boxes.
void AppWindows::LinkConfiguration() {
    TForm2Links links;
    links.Peripherals = &Form5;
    links.Functions = &Form10;
    links.Procedures = &Form15;
    links.ChipFamily = &Form1.ChipFamily;
    links.Texts = &Form1.Texts;
    for (const char* name : {"RadioButton6", "ComboBox9", "ComboBox10", "Edit6"})
        if (Control* control = Form4.FindControl(name))
            links.ConditionAnalogueRow.push_back(control);
    Form2.Link(std::move(links));
    Form5.Link(Form2.ComboBox1, Form1.Texts);
    Form26.Link(Form2);
    Form27.Link(Form2, Form26, Form4);
    Form28.Link(Form2, Form26, Form3);
    Form10.Texts = Form15.Texts = &Form1.Texts;
}

} // namespace quorvel
