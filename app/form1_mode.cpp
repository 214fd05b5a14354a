// The editor mode switch: palette, menus, element-dialog rows and page tabs
// for a Grafcet or a flowchart.
#include "app/app_windows.h"
#include "app/form1.h"

namespace quorvel {
// Switching the mode turns one shared window into a Grafcet or a flowchart editor.
// EnterGrafcetMode and EnterFlowchartMode mirror each other: what one shows or enables for its own
// pages, the other hides or disables, so a control added to one usually needs its counterpart in
// the other. Both clear the generated texts and end by building the page tabs through SetPageTabs,
// which keeps the visible captions and the roles in pageTabs_ in step for SelectedPageTab.
void TForm1::ShowAll(std::initializer_list<Control*> controls, bool visible) {
    for (Control* c : controls)
        c->Visible = visible;
}

void TForm1::SetPageTabs(std::vector<PageTab> tabs) {
    PageTabs.Tabs.clear();
    for (const PageTab& tab : tabs)
        PageTabs.Tabs.push_back(tab.Caption);
    // Moved last, because the loop above still reads the captions from tabs.
    pageTabs_ = std::move(tabs);
}

const PageTab& TForm1::SelectedPageTab() const {
    // Static, so that the returned reference outlives the call.
    static const PageTab none;
    int index = PageTabs.TabIndex;
    // An index of -1, or caption and role lists of different lengths, gives the default tab
    // instead of a read outside pageTabs_.
    if (index < 0 || index >= static_cast<int>(pageTabs_.size()) ||
        pageTabs_.size() != PageTabs.Tabs.size())
        return none;
    return pageTabs_[static_cast<std::size_t>(index)];
}

void TForm1::EnterGrafcetMode() {
    AppWindows& w = Windows();
    w.Form2.ModeRequest = 1;
    ProjectKind = 1;
    Image1.Visible = ScrollBox1.Visible = true;
    Image22.Visible = ScrollBox2.Visible = false;
    // Step numbering starts again at 0; the flowchart mode has no steps and leaves the number
    // alone.
    NextStepNumber = 0;
    CodeText.Clear();
    TraceCodeText.Clear();
    AlgorithmText.Clear();
    Enregistrersous1.Enabled = ImprimerSchmatisation1.Enabled = Fermer1.Enabled = true;
    ConfigurationES1.Enabled = true;
    ConfigurationES2.Enabled = Annuler1.Enabled = Lien1.Enabled = false;
    UpdateCaption();
    ShowAll({&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton5, &SpeedButton7,
             &SpeedButton8, &SpeedButton9, &SpeedButton10, &SpeedButton11, &SpeedButton12,
             &SpeedButton13, &SpeedButton29, &SpeedButton30, &SpeedButton31, &SpeedButton32,
             &SpeedButton33, &SpeedButton34},
            true);
    ShowAll({&SpeedButton4, &SpeedButton15, &SpeedButton16, &SpeedButton17, &SpeedButton18,
             &SpeedButton19, &SpeedButton21, &SpeedButton22, &SpeedButton23, &SpeedButton24,
             &SpeedButton25, &SpeedButton26, &SpeedButton27, &SpeedButton28, &SpeedButton35,
             &SpeedButton36, &Label1},
            false);
    SpeedButton20.Visible = false;
    // SpeedButton14 is the selection tool of the Grafcet page and is disabled for flowcharts,
    // where SpeedButton28 takes that part.
    SpeedButton6.Enabled = SpeedButton13.Enabled = SpeedButton14.Enabled = true;
    // Form3 serves both modes, but its Edit1 holds the procedure of a step, which flowchart
    // actions do not have.
    w.Form3.Label6.Visible = w.Form3.Edit1.Visible = true;
    TForm4& c = w.Form4;
    ShowAll({&c.RadioButton4, &c.ComboBox6, &c.RadioButton2, &c.ComboBox2, &c.ComboBox3, &c.Edit2,
             &c.RadioButton3, &c.ComboBox4, &c.ComboBox5, &c.Edit3, &c.RadioButton5, &c.ComboBox7,
             &c.ComboBox8, &c.Edit5},
            true);
    ShowAll({&c.RadioButton8, &c.ComboBox13, &c.ComboBox14, &c.ComboBox15, &c.RadioButton10,
             &c.ComboBox16},
            false);
    // Outside Normal mode the main page is the sole tab.
    std::vector<PageTab> tabs = {{Texts[TabMainProgram], TabRole::MainPage}};
    if (WorkingMode == "Normal") tabs.push_back({Texts[TabCProgram], TabRole::CText});
    SetPageTabs(std::move(tabs));
    PageTabs.TabIndex = 0;
    if (w.Form5.CheckBox1.Checked()) PageTabs.Font.Color = clRed;
}

void TForm1::EnterFlowchartMode() {
    AppWindows& w = Windows();
    w.Form2.ModeRequest = 2;
    ProjectKind = 2;
    Image22.Visible = ScrollBox2.Visible = true;
    Image1.Visible = ScrollBox1.Visible = false;
    CodeText.Clear();
    TraceCodeText.Clear();
    AlgorithmText.Clear();
    Enregistrersous1.Enabled = ImprimerSchmatisation1.Enabled = Fermer1.Enabled = true;
    ConfigurationES2.Enabled = Lien1.Enabled = true;
    ConfigurationES1.Enabled = Annuler1.Enabled = false;
    UpdateCaption();
    ShowAll({&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton5, &SpeedButton7,
             &SpeedButton8, &SpeedButton9, &SpeedButton10, &SpeedButton11, &SpeedButton12,
             &SpeedButton13, &SpeedButton29, &SpeedButton30, &SpeedButton31, &SpeedButton32,
             &SpeedButton33, &SpeedButton34},
            false);
    ShowAll({&SpeedButton4, &SpeedButton15, &SpeedButton16, &SpeedButton17, &SpeedButton18,
             &SpeedButton19, &SpeedButton21, &SpeedButton22, &SpeedButton23, &SpeedButton24,
             &SpeedButton25, &SpeedButton26, &SpeedButton27, &SpeedButton28, &SpeedButton35,
             &SpeedButton36, &Label1},
            true);
    SpeedButton20.Visible = true;
    SpeedButton6.Enabled = SpeedButton13.Enabled = true;
    SpeedButton14.Enabled = false;
    w.Form3.Label6.Visible = w.Form3.Edit1.Visible = false;
    TForm4& c = w.Form4;
    ShowAll({&c.RadioButton4, &c.ComboBox6, &c.RadioButton2, &c.ComboBox2, &c.ComboBox3, &c.Edit2,
             &c.RadioButton3, &c.ComboBox4, &c.ComboBox5, &c.Edit3, &c.RadioButton5, &c.ComboBox7,
             &c.ComboBox8, &c.Edit5},
            false);
    ShowAll({&c.RadioButton8, &c.ComboBox13, &c.ComboBox14, &c.ComboBox15, &c.RadioButton10,
             &c.ComboBox16},
            true);
    std::vector<PageTab> tabs = {{Texts[TabMainProgram], TabRole::MainPage}};
    if (WorkingMode == "Normal") {
        TForm5& p = w.Form5;
        // The last number is the page the tab stands for, which is not its position. With
        // CheckBox2 and CheckBox4 checked the tabs are main, INT0, RX RS232, C and algorithm, so
        // tab 2 shows page 4; code that needs the page has to take it from the tab's entry.
        const std::pair<CheckBox*, PageTab> interrupts[] = {
            {&p.CheckBox1, {"Timer0", TabRole::InterruptPage, 1}},
            {&p.CheckBox2, {"INT0", TabRole::InterruptPage, 2}},
            {&p.CheckBox3, {"INT1", TabRole::InterruptPage, 3}},
            {&p.CheckBox4, {"RX RS232", TabRole::InterruptPage, 4}}};
        for (const auto& [box, tab] : interrupts)
            if (box->Checked()) tabs.push_back(tab);
        // The C tab has to stay last but one: ShowTranslatedPage selects it as the tab count less
        // 2, which is index 3 of the five tabs above.
        tabs.push_back({Texts[TabCProgram], TabRole::CText});
        tabs.push_back({Texts[TabAlgorithm], TabRole::Algorithm});
    }
    SetPageTabs(std::move(tabs));
    // Set after the tabs are rebuilt, so the index refers to the new list and the main page comes
    // up first.
    PageTabs.TabIndex = 0;
    if (w.Form5.CheckBox1.Checked()) PageTabs.Font.Color = clRed;
}

} // namespace quorvel
